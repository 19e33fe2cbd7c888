/*
 * Checks how passengers queue, fill the station and leave by car. Tests read the state of HumanMgr
 * directly, or collect messages, while the game runs on. QueueTimes lists the move times of those
 * still entering, in the order of the info list, and ExpectTimes compares them place by place.
 */
#include "support/WorldTest.h"
#include "world/passengers/HumanMgr.h"

namespace lapfield {
namespace {

class PassengerTest : public WorldTest {
protected:
    static std::vector<float> QueueTimes(int worldID) {
        std::vector<float> times;
        for (const auto& human : HumanMgr::Instance().GetInfoList(worldID)) {
            if (human->State() == HumanState::Enter)
                times.push_back(human->MoveTime());
        }
        return times;
    }

    static void ExpectTimes(const std::vector<float>& times, const std::vector<float>& expected) {
        // A failed ASSERT leaves this function, so the loop cannot read past the shorter list.
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], expected[i], 0.06f) << i;
    }
};

TEST_F(PassengerTest, OnlyTheFirstFourOfARunStartPartWay) {
    SeedWorld(1, {});
    Start();
    // World 0 starts at 25, 22.5, 19.6 and 16.8, while the four of world 1 all start from zero.
    ExpectTimes(QueueTimes(0), {25.0f, 0.9f * 25.0f, 0.8f * 24.5f, 0.7f * 24.0f});
    ExpectTimes(QueueTimes(1), {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(PassengerTest, AFullStationBacksUpIntoAQueueOfLimitedLength) {
    Start();
    const HumanMgr& humans = HumanMgr::Instance();
    // Only those still entering have to have stopped; passengers in other states are let through.
    const auto isStanding = [](const auto& human) {
        return human->State() != HumanState::Enter || human->IsStopMove();
    };
    ASSERT_TRUE(WaitUntil([&] { return humans.GetWaitHuamnCount(0) == 3; }));
    ASSERT_TRUE(WaitUntil(
        [&] {
            return humans.GetWaitHuamnCount(0) == 3 && humans.EnterHumanCount(0) == 4 &&
                   std::ranges::all_of(humans.GetInfoList(0), isStanding);
        },
        200.0));
    EXPECT_EQ(Text("txtHuman"), "3/3");

    // The queue is full, so the request must add nobody: the same four stand 0.5 apart behind the
    // first at 25.
    Send::SendMsg<SendType::CreateHuman>(0, false);
    ExpectTimes(QueueTimes(0), {25.0f, 24.5f, 24.0f, 23.5f});
}

TEST_F(PassengerTest, RidersLeaveInTheOrderTheyCameAndTheirRecordsAreUsedAgain) {
    SeedWorld(0, {.cars = 3, .speed = 30});
    Start();
    Heard<SendType::RemoveHumanInfo, int, std::string> left;
    ASSERT_TRUE(WaitUntil([&] { return left.Count() >= 30; }, 300.0));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(std::get<1>(left.posts[i]), "Human" + std::to_string(i));
    // Thirty riders have left, yet the list stays this short, which is possible only if records
    // are reused.
    EXPECT_LE(HumanMgr::Instance().GetInfoList(0).size(), 16u);
}

TEST_F(PassengerTest, NobodyEntersTheStationWhileACarPullsOut) {
    SeedWorld(0, {.cars = 8, .waiting = 10});
    Start();
    int pullingOutSteps = 0;
    for (int step = 0; step < 90 * Time::STEPS_PER_SECOND; ++step) {
        // Both values are read before the step, so the count is compared across the very step that
        // began with a car pulling out. It may fall, but not rise.
        const bool isPullingOut = !CarMgr::Instance().IsEmptyDriveCar(0);
        const int waiting = HumanMgr::Instance().GetWaitHuamnCount(0);
        Step();
        pullingOutSteps += isPullingOut;
        ASSERT_TRUE(!isPullingOut || HumanMgr::Instance().GetWaitHuamnCount(0) <= waiting);
    }
    // Without this the test would pass even if no car had ever pulled out.
    EXPECT_GT(pullingOutSteps, 0);
}

} // namespace
} // namespace lapfield
