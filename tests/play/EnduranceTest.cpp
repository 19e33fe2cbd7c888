#include "economy/refits/RefitMgr.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "playtest/SampleSaves.h"
#include "playtest/SavedGame.h"
#include "services/ads/BonusType.h"
#include "support/Heard.h"
#include "support/Monkey.h"
#include "support/WorldTest.h"
#include "world/cars/CarInfo.h"

namespace lapfield {
namespace {

class EnduranceTest : public WorldTest {
protected:
    /// Each minute begins with all three bonuses and ends with a move to the next world.
    void PlayMinutes(int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            for (const BonusType bonus : {BonusType::DoubleSpeed, BonusType::DoubleGold, BonusType::DoubleExp})
                Send::SendMsg<SendType::RewardBonus>(bonus);
            Wait(60);
            monkey_.Inspect();
            monkey_.ReturnToTheRoad();
            Send::SendMsg<SendType::ChooseStation>((WorldMgr::Instance().WorldID() + 1) % WORLD_COUNT);
        }
    }

    /// Windows are kept once made, so one that the monkey happens to open first late in the hour would count as growth.
    void MakeEveryWindow() {
        for (const char* window : WINDOW_CLASSES) {
            WindowMgr::Instance().OpenWindow(window);
            Step(2);
            WindowMgr::Instance().CloseWindow(window);
        }
    }

    static int ObjectCount() {
        int count = 0;
        Engine::Get().GetScene().Root().ForEach([&count](const Object&) { ++count; });
        return count;
    }

private:
    Monkey monkey_{*this, 1};
};

// bench and the screenshot matrix measure and show the game at its fullest.
TEST_F(EnduranceTest, EverythingBoughtHasEveryRefitAtTheTopOfItsTable) {
    Seed(EverythingBought());
    Start();
    for (int world = 0; world < WORLD_COUNT; ++world) {
        for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(world))
            EXPECT_TRUE(refit->IsMax()) << "world " << world << ", refit " << refit->Row().Des;
    }
}

TEST_F(EnduranceTest, EightFullWorldsStillPayAfterAnHourAndHaveStoppedGrowing) {
    config.seed += SeedOffset();
    Seed(EightFullWorlds());
    // The manager stops every saboteur, so he leaves before the hour is over.
    Seed({{"SUPER_MANAGER_TIME", 2400.0}, {"RewardPermanent", 1800.0}, {"New_Skin_Level_14", 1}});
    Start();
    MakeEveryWindow();
    Heard<SendType::ShowSaboteur> saboteurs;
    Heard<SendType::SaboteurDestorySuccess> damages;
    PlayMinutes(32);
    const int objectsHalfway = ObjectCount();
    PlayMinutes(27);

    Heard<SendType::AddEarn, CarInfo*> paid;
    const double gold = Gold();
    Wait(60);
    EXPECT_GT(Gold(), gold);
    PerWorld<int> laps{};
    for (const auto& [car] : paid.posts)
        ++laps[car->WorldID()];
    for (int world = 0; world < WORLD_COUNT; ++world)
        EXPECT_GE(laps[world], 24) << "world " << world;
    EXPECT_LE(ObjectCount(), objectsHalfway * 1.05);
    EXPECT_GT(saboteurs.Count(), damages.Count());
    EXPECT_GT(damages.Count(), 0);
}

} // namespace
} // namespace lapfield
