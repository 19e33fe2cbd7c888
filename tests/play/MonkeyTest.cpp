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
        config.seed = seed + SeedOffset();
        Start();
        Monkey monkey(*this, config.seed);
        for (int round = 0; round < ROUNDS; ++round) {
            monkey.RunWild(MOVES_PER_ROUND);
            monkey.ReturnToTheRoad();
        }
    }
};

TEST_F(MonkeyTest, CannotBreakAFreshInstall) {
    LetLoose(1);
}

TEST_F(MonkeyTest, CannotBreakAGameWhoseFeaturesAllArriveAtOnce) {
    Seed({{"Grade", 48}});
    SeedGold(1e10);
    SeedNumber("SUPER_NAME", 900);
    config.size = {1125, 2436};
    config.language = SystemLanguage::Korean;
    LetLoose(2);
}

TEST_F(MonkeyTest, CannotBreakALateGame) {
    Seed(EightFullWorlds());
    SeedNumber("SUPER_NAME", 50, 1);
    config.size = {1536, 2048};
    LetLoose(3);
}

} // namespace
} // namespace lapfield
