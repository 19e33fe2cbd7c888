/*
 * Polls the tutorial steps, the cars, the open worlds and their refits, and gives back the names
 * that its set did not hold yet, so a milestone is reported once. Pace keeps the times of news in
 * order and finds the longest gap and the densest minute from them.
 */
#include "playtest/Milestones.h"

#include "economy/refits/RefitMgr.h"
#include "features/tutorial/TeachMgr.h"
#include "world/cars/CarMgr.h"
#include "world/stations/WorldMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {

std::vector<std::string> Milestones::Check() {
    std::vector<std::string> fresh;
    const auto note = [&](std::string milestone) {
        if (reached_.insert(milestone).second)
            fresh.push_back(std::move(milestone));
    };
    for (int step = TeachMgr::TEACH_CAR; step <= TeachMgr::TEACH_ULTRA; ++step) {
        if (TeachMgr::Instance().GetTeachInfo(step)->CanShow())
            note(fmt::format("step {}", step));
    }
    // Notes the count of this moment only: if it goes from 3 to 5 between two calls, "car 4" is
    // not noted. Refit levels below work the same way.
    note(fmt::format("car {}", CarMgr::Instance().GetMaxCarCount(0)));
    for (const auto& world : WorldMgr::Instance().WorldInfoList()) {
        if (!world->IsOpen())
            continue;
        note(world->StationName());
        for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(world->WorldID())) {
            if (refit->CurLevel() > 0)
                note(fmt::format("{}: {} {}", world->StationName(), refit->Row().Des, refit->CurLevel()));
        }
    }
    return fresh;
}

void Pace::Note(double seconds) {
    // Keeps the times sorted even if one is noted late, as both searches below rely on it.
    times_.insert(std::ranges::upper_bound(times_, seconds), seconds);
}

// News at 10, 50 and 60 with an end of 120 gives the wait from 60 to 120, as the stretch after the
// last news counts too. Without news it is the whole time.
Pace::Wait Pace::LongestWait(double end) const {
    Wait longest;
    double last = 0.0;
    for (const double time : times_) {
        if (time > end)
            break;
        if (time - last > longest.to - longest.from)
            longest = {last, time};
        last = time;
    }
    return end - last > longest.to - longest.from ? Wait{last, end} : longest;
}

Pace::Crowd Pace::BusiestMinute() const {
    Crowd busiest;
    for (auto start = times_.begin(); start != times_.end(); ++start) {
        // A time exactly 60 seconds after the start falls outside: 0, 30, 59 and 60 count 3 from
        // 0. Starting at 30 also gives 3, but on a tie the earlier start stays.
        const auto count = static_cast<int>(std::lower_bound(start, times_.end(), *start + 60.0) - start);
        if (count > busiest.count)
            busiest = {count, *start};
    }
    return busiest;
}

} // namespace lapfield
