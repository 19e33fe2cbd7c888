/*
 * Plays the game at random and stops with a CommandError once something impossible shows up. Each
 * move is noted in moves_ and carried out through the driver or the input, and a failure tells the
 * latest of them. Play checks the balances after every move, while RunWild adds absences, clock
 * changes, restarts and regular inspections of the scene. Choices are drawn through Below, so an
 * added or reordered draw changes the run that follows.
 */
#include "support/Monkey.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "playtest/Driver.h"
#include "playtest/ObjectQuery.h"
#include "support/FakeAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

// The average distance, as each move has a chance of one in 25; inspections come at exactly every
// fiftieth move.
constexpr int MOVES_PER_DISTURBANCE = 25;
constexpr int MOVES_PER_INSPECTION = 50;
constexpr int TRIES_TO_GET_OUT = 60;
constexpr std::size_t MOVES_TOLD = 30;

constexpr std::int64_t DAY = 86'400;
// In seconds. The negative ones set the clock back.
constexpr std::int64_t LAPSES[] = {0, 1, 30, 121, 3000, DAY, 9 * DAY, 400 * DAY, -5, -4000, -2 * DAY, -400 * DAY};
constexpr std::string_view WAYS_OUT[] = {"btnClose", "btnSingleClose", "btnNoThank", "btnBack", "EmptyClose"};

Vec2 Centre(const Object& object) {
    return ObjectQuery::ScreenRect(object).Centre();
}

bool IsOnScreen(Vec2 pixels) {
    return Rect{Vec2(0.0f), Canvas::ScreenSize()}.Contains(pixels);
}

template <class T>
void CollectShown(Object& object, std::vector<Object*>& found) {
    // A hidden object hides its whole branch, so its children are not visited.
    if (!object.IsShown())
        return;
    if (object.Get<T>())
        found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectShown<T>(object.Child(i), found);
}

template <class T>
std::vector<Object*> AllShown() {
    std::vector<Object*> found;
    CollectShown<T>(Engine::Get().GetScene().Root(), found);
    return found;
}

/// A button must also lie on top.
bool IsInReach(const Object& object) {
    const Vec2 centre = Centre(object);
    // A button under a window or another button fails the hit test. Objects without a button need
    // only have their centre on the screen.
    return IsOnScreen(centre) && (!object.Get<Button>() || Input::HitTest(centre) == &object);
}

bool IsRoadInReach() {
    const Object* hit = Input::HitTest(Canvas::ScreenSize() * 0.5f);
    return hit && hit->Name() == "imgCtrl";
}

bool IsNoNumber(const std::string& text) {
    return text.find("nan") != text.npos || text.find("inf") != text.npos;
}

bool IsWayOut(const Object* button) {
    return std::ranges::count(WAYS_OUT, button->Name()) > 0;
}

} // namespace

void Monkey::Play(int moves) {
    for (int move = 0; move < moves; ++move) {
        Move();
        CheckBalances();
    }
}

void Monkey::RunWild(int moves) {
    for (int move = 1; move <= moves; ++move) {
        if (Below(MOVES_PER_DISTURBANCE) == 0)
            Disturb();
        Play(1);
        if (move % MOVES_PER_INSPECTION == 0)
            Inspect();
    }
}

void Monkey::ReturnToTheRoad() {
    for (int tries = 0; tries < TRIES_TO_GET_OUT; ++tries) {
        // The window list alone is not enough: the middle of the screen must also hit the road.
        if (driver_.Windows() == std::vector<std::string>{"MainWindow"} && IsRoadInReach())
            return;
        std::vector<Object*> waysOut = AllShown<Button>();
        std::erase_if(waysOut, std::not_fn(IsWayOut));
        const Object* wayOut = AnyInReach(waysOut);
        // Prefers a button known to close something, then tries any other. With none in reach the
        // tap does nothing and the round just waits.
        Tap(wayOut ? wayOut : AnyInReach(AllShown<Button>()));
        driver_.Wait(0.5);
    }
    Fail(fmt::format("there is no way out of {}", fmt::join(driver_.Windows(), ", ")));
}

void Monkey::Inspect() const {
    CheckBalances();
    Engine::Get().GetScene().Root().ForEach([this](const Object& object) {
        if (!object.IsShown())
            return;
        // One check covers position, rotation and scale, since a value that is no number spoils
        // the whole sum.
        const Vec3 sum = object.LocalPosition() + object.LocalRotation() * object.LocalScale();
        if (!std::isfinite(sum.x + sum.y + sum.z))
            Fail(object.Path() + " is at a place that is no number");
        if (const auto* label = object.Get<Text>(); label && IsNoNumber(label->GetText()))
            Fail(fmt::format("{} reads {}", object.Path(), label->GetText()));
    });
}

void Monkey::InspectPicture() const {
    // The fake atlas answers without pixels, so the frame is built but never drawn.
    FakeAtlas atlas;
    DrawList frame;
    frame.Build(atlas);
    for (const Vertex& vertex : frame.vertices) {
        if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z + vertex.position.w))
            Fail("something is drawn at a place that is no number");
    }
}

void Monkey::Move() {
    // Out of 100 moves, about 70 tap a button, 6 a collider and 10 any point one to three times; 7
    // drag, 3 hold and 4 wait 1 to 15 s.
    const int choice = Below(100);
    if (choice < 70) {
        Tap(AnyInReach(AllShown<Button>()));
    } else if (choice < 76) {
        Tap(AnyInReach(AllShown<BoxCollider>()));
    } else if (choice < 86) {
        const Vec2 point = AnyPoint();
        moves_.push_back(fmt::format("tap {} {}", point.x, point.y));
        for (int taps = Below(3); taps >= 0; --taps)
            driver_.Tap(point.x, point.y);
    } else if (choice < 93) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        moves_.push_back(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        driver_.Drag(from, to);
    } else if (choice < 96) {
        HoldAcross(Below(4));
    } else {
        moves_.emplace_back("wait");
        driver_.Wait(1 + Below(15));
    }
    // Half of the moves come while the last one's animation still runs.
    driver_.Step(Below(2) == 0 ? Below(6) : Below(60));
}

void Monkey::Disturb() {
    // Of ten, 0 kills the game, 1 restarts it, 2 to 7 leave it for a while, and 8 and 9 shift the
    // clock.
    const int choice = Below(10);
    if (choice < 2) {
        StartAgain(choice == 0);
        return;
    }
    const std::int64_t seconds = AnyLapse();
    const bool isLeft = choice < 8;
    moves_.push_back(fmt::format("{} {}", isLeft ? "away" : "shift the clock by", seconds));
    if (isLeft)
        driver_.Away(seconds);
    else
        driver_.ShiftClock(seconds);
}

void Monkey::StartAgain(bool isKilled) {
    const std::int64_t seconds = AnyLapse();
    // Set before the restart, so that the new game starts with it.
    driver_.config.noAds = Below(4) == 0;
    moves_.push_back(fmt::format("{} {}{}", isKilled ? "kill and restart" : "restart", seconds,
                                 driver_.config.noAds ? " without ads" : ""));
    if (isKilled)
        driver_.Crash();
    driver_.Restart(seconds);
}

const Object* Monkey::AnyInReach(std::vector<Object*> objects) {
    for (; !objects.empty(); objects.pop_back()) {
        // Moves a random object to the end, where it is returned or dropped. Each is tried at most
        // once, and the list is a copy, so the caller's stays whole.
        std::swap(objects[Below(objects.size())], objects.back());
        if (IsInReach(*objects.back()))
            return objects.back();
    }
    return nullptr;
}

void Monkey::Tap(const Object* object) {
    if (!object)
        return;
    const Vec2 point = Centre(*object) / Canvas::ScreenSize();
    const bool isDouble = Below(8) == 0;
    // Noted before the tap, which may destroy the object or fail and then needs this entry in its
    // report.
    moves_.push_back(fmt::format("{} {}", isDouble ? "tap twice" : "tap", object->Path()));
    // Or it would hardly ever see an ad to its end.
    if (object->Parent()->Name() == "HouseAd" && Below(2) == 0) {
        // Replaces the tap just noted, because it does not take place.
        moves_.back() = "watch the ad";
        driver_.Wait(5);
        return;
    }
    // Pixels count from the bottom and the driver from the top: a share of 0.75 becomes 0.25.
    driver_.Tap(point.x, 1.0f - point.y);
    if (isDouble)
        driver_.Tap(point.x, 1.0f - point.y);
}

void Monkey::HoldAcross(double seconds) {
    const Object* button = AnyInReach(AllShown<Button>());
    // The input takes pixels, not shares of the screen, so a random point is scaled up.
    const Vec2 point = button ? Centre(*button) : AnyPoint() * Canvas::ScreenSize();
    moves_.push_back(fmt::format("hold the pixel {} {} for {} s", point.x, point.y, seconds));
    Engine::Get().GetInput().Press(point);
    driver_.Wait(seconds);
    Engine::Get().GetInput().Release(point);
    driver_.Step();
}

void Monkey::CheckBalances() const {
    const CurrencyMgr& currency = CurrencyMgr::Instance();
    for (const BigNumber* balance : {&currency.CurrentGold(), &currency.SuperGold()}) {
        // The finite check is needed, because comparing a NaN with 0 is false and would let it
        // pass.
        if (!std::isfinite(balance->Number()) || balance->Number() < 0.0 || balance->Units() < 0)
            Fail(fmt::format("a balance is {} at unit {}", balance->Number(), balance->Units()));
    }
}

void Monkey::Fail(const std::string& what) const {
    const auto first = moves_.end() - static_cast<std::ptrdiff_t>(std::min(moves_.size(), MOVES_TOLD));
    throw CommandError(fmt::format("{}, after:\n{}", what, fmt::join(first, moves_.end(), "\n")));
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own: C++ leaves the order of arguments open, so two draws in one
    // call could swap x and y between compilers.
    const int x = Below(101);
    return Vec2(x, Below(101)) / 100.0f;
}

std::int64_t Monkey::AnyLapse() {
    return LAPSES[Below(std::size(LAPSES))];
}

unsigned SeedOffset() {
    const char* offset = std::getenv("LAPFIELD_SEED");
    // Without the variable, or with text that is no number, the offset is 0.
    return static_cast<unsigned>(ParseNumber<int>(offset ? offset : "").value_or(0));
}

} // namespace lapfield
