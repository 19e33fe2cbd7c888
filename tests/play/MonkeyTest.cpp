/*
 * Plays the game at random from three different starting states, then checks that the traffic
 * still earns. LetLoose is the shared path: it starts the game, alternates bursts of moves with a
 * look at the picture and a return to the road, and ends in ExpectTrafficToFlow. Whatever a test
 * seeds or sets in config has to come before LetLoose.
 */
#include "support/Monkey.h"

#include "playtest/SampleSaves.h"
#include "support/WorldTest.h"

namespace lapfield {
namespace {

constexpr int ROUNDS = 12;
constexpr int MOVES_PER_ROUND = 100;

class MonkeyTest : public WorldTest {
protected:
    void LetLoose(unsigned seed) {
        // Game and monkey both take this sum, so SeedOffset() shifts the two together.
        config.seed = seed + SeedOffset();
        config.assetOverrides.clear();
        Start();
        Monkey monkey(*this, config.seed);
        for (int round = 0; round < ROUNDS; ++round) {
            monkey.RunWild(MOVES_PER_ROUND);
            monkey.InspectPicture();
            monkey.ReturnToTheRoad();
        }
        ExpectTrafficToFlow();
    }

    /// Where passengers are scarce, some cars may stay parked for good.
    void ExpectTrafficToFlow() {
        std::vector<int> unpaid = WorldMgr::Instance().GetUnlockWorldIndexList();
        std::vector<const CarInfo*> away;
        for (const int worldID : unpaid) {
            for (const auto& car : CarMgr::Instance().GetCarInfoList(worldID))
                away.push_back(car.get());
        }
        Heard<SendType::AddEarn, CarInfo*> laps;
        const auto hasFlowed = [&] {
            // Taking the posts out leaves the list empty, so each poll handles only the laps paid
            // since the last one.
            for (const auto& [car] : std::exchange(laps.posts, {})) {
                std::erase(unpaid, car->WorldID());
                std::erase(away, car);
            }
            // A car seen once in WaitMove is struck off for good and need not pay a lap, but its
            // world still must.
            std::erase_if(away, [](const CarInfo* car) { return car->CurCarState() == CarState::WaitMove; });
            return unpaid.empty() && away.empty();
        };
        EXPECT_TRUE(WaitUntil(hasFlowed, 120)) << unpaid.size() << " worlds and " << away.size() << " cars are stuck";
    }
};

TEST_F(MonkeyTest, CannotBreakAFreshInstall) {
    LetLoose(1);
}

TEST_F(MonkeyTest, CannotBreakAGameWhoseFeaturesAllArriveAtOnce) {
    Seed({{"Grade", 48}});
    SeedGold(1e10);
    SeedDiamonds(900);
    config.size = {1125, 2436};
    config.language = SystemLanguage::Korean;
    LetLoose(2);
}

TEST_F(MonkeyTest, CannotBreakALateGame) {
    Seed(EightFullWorlds());
    SeedDiamonds(50, 1);
    config.size = {1536, 2048};
    LetLoose(3);
}

} // namespace
} // namespace lapfield
