#include "support/Heard.h"
#include "support/PlayTest.h"
#include "world/cars/CarMgr.h"
#include "world/earnings/EarnMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* LAP_TEXT = "Pool/txtEarn(Clone)";
constexpr Vec3 GATE{81.5f, 12.3f, -9.7f};

/// "+1,035" as 1035.
double ShownAmount(std::string text) {
    std::erase_if(text, [](char c) { return c == '+' || c == ','; });
    return std::stod(text);
}

class EarningsTest : public PlayTest {};

TEST_F(EarningsTest, LapsInQuickSuccessionRiseOneTextAtATimeThatCountsEveryLap) {
    // Many fast cars in one world and no skins, so that every lap pays the same and they come in bursts.
    Seed({{"BottomCarData0", 23},
          {"BottomSpeedData0", 30},
          {"WaittingCapacity0", 21},
          {"WaittingQueue0", 20},
          {"WaittingCustomers0", 20},
          {"Teach_Index", 15}});
    Start();
    const double lap = EarnMgr::Instance().GetTimesEarn(0).TurnToDoble();
    Heard<SendType::AddEarn> laps;

    float way = 0.0f; ///< Of the text shown from the gate, which only grows.
    double amount = 0.0;
    double shownBefore = 0.0; ///< By the texts that have gone.
    int clearGates = 0;
    bool hasJoined = false;
    for (int step = 0; step < 60 * 40; ++step) {
        Step();
        const std::vector<Object*> shown = AllShown(LAP_TEXT);
        ASSERT_LE(shown.size(), 1u) << "at step " << step;
        const float now = shown.empty() ? 0.0f : glm::distance(shown.front()->Position(), GATE);
        if (now < way || shown.empty()) { // One pooled text may set out again at once.
            shownBefore += amount;
            amount = 0.0;
        }
        way = now;
        if (!shown.empty()) {
            amount = ShownAmount(Text(LAP_TEXT));
            hasJoined |= amount > lap;
            continue;
        }
        // While the gate is clear, nothing waits to be shown.
        EXPECT_EQ(shownBefore, lap * laps.Count()) << "at step " << step;
        ++clearGates;
    }
    EXPECT_GT(laps.Count(), 40) << "too few to come in bursts";
    EXPECT_GT(clearGates, 0);
    EXPECT_TRUE(hasJoined);
}

TEST_F(EarningsTest, ASwitchOfWorldDropsTheSumThatWaitsToRise) {
    Seed({{"UnlockStationId1", 1}, {"Teach_Index", 15}});
    Start();
    CarInfo& car = *CarMgr::Instance().GetCarInfoList(0).at(0);
    Send::SendMsg<SendType::AddEarn>(&car);
    Wait(0.5); // Too late to join the text that rises.
    Send::SendMsg<SendType::AddEarn>(&car);
    WorldMgr::Instance().GetWorldInfo(1)->TryChoose();
    ASSERT_EQ(WorldMgr::Instance().WorldID(), 1);

    const double lap = EarnMgr::Instance().GetTimesEarn(1).TurnToDoble();
    Wait(0.6); // The first world's text has gone.
    for (int step = 0; step < 3 * Time::STEPS_PER_SECOND; ++step) {
        Step();
        if (IsShown(LAP_TEXT)) {
            ASSERT_GE(ShownAmount(Text(LAP_TEXT)), lap) << "at step " << step;
        }
    }
}

} // namespace
} // namespace lapfield
