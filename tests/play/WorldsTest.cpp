/*
 * Plays whole worlds through their managers and checks prices, earnings, roads, paths, camera and
 * colours against exact figures. Each test seeds stored values, calls Start(), changes level, gold
 * or world, and reads the result from the managers, the scene or the store. Heard objects record
 * messages from the moment they are made, so they stand before the step whose messages count.
 * Tests that start the game several times call Quit() between rounds.
 */
#include "economy/level/GradeMgr.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pool/ObjectPool.h"
#include "support/WorldTest.h"
#include "world/paths/PathItemView.h"
#include "world/paths/PathMgr.h"
#include "world/roads/RoadMgr.h"
#include "world/stations/WaitingInfo.h"
#include "world/stations/WaitingMgr.h"

#include <set>

namespace lapfield {
namespace {

using WorldsTest = WorldTest;

TEST_F(WorldsTest, AWorldOpensByLevelAndGoldThenPlaysAndIsKept) {
    Seed({{"Grade", 25}});
    // One short of the $10K price: the first TryUnlcock() leaves the world at CanUnlock, and the
    // single coin added later makes the purchase come out at exactly 0.
    SeedGold(9999.0);
    Start();
    EXPECT_EQ(World(1).State(), StationState::Lock);
    EXPECT_EQ(World(1).GetWorldName(), "???");
    EXPECT_EQ(World(1).GetCostDes(), "Lv 50");
    // 49 fits (25 - 1) / (50 - 1) = 0.4898 rounded, while 25 / 50 would give 50.
    EXPECT_EQ(World(1).GetUnlockProgressDes(), "Unlock 49%");

    Heard<SendType::SetStationTip, bool, int> tips;
    GradeMgr::Instance().SetCurGrade(50);
    EXPECT_EQ(tips.posts.at(0), std::tuple(true, 1));
    EXPECT_EQ(World(1).GetCostDes(), "$10K");
    World(1).TryUnlcock();
    EXPECT_EQ(World(1).State(), StationState::CanUnlock);
    Send::SendMsg<SendType::ClickStation>();
    EXPECT_EQ(StoredInt("Station_Tip1"), 0);

    CurrencyMgr::Instance().AddGold(1.0, GoldType::Gold);
    EXPECT_TRUE(WorldMgr::Instance().IsCanUnlock());
    World(1).TryUnlcock();
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_EQ(World(0).State(), StationState::Unlock);
    EXPECT_EQ(World(1).State(), StationState::InUse);
    // The balance was 0 after the purchase, so this gold was earned since then.
    EXPECT_TRUE(WaitUntil([] { return Gold() >= 45'000.0; }));

    Restart();
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 1);
    EXPECT_EQ(WorldMgr::Instance().GetUnlockWorldIndexList(), (std::vector{0, 1}));
}

TEST_F(WorldsTest, AStoredWorldThatIsNotOpenStartsInTheFirst) {
    // 3 is a possible index whose world is not open, and falls back without an error. 8 is one
    // past the last index, 7, and -1 lies before the first, so each of them logs one error. The
    // errors are taken in each round, so one round's count does not run into the next.
    for (const int stored : {3, 8, -1}) {
        Seed({{"Station_Index", stored}});
        Start();
        // A world beyond the eight is not one that the game stored.
        EXPECT_EQ(log.TakeErrors().size(), stored == 3 ? 0U : 1U);
        EXPECT_EQ(WorldMgr::Instance().WorldID(), 0);
        EXPECT_EQ(World(0).State(), StationState::InUse);
        Quit();
    }
}

TEST_F(WorldsTest, EveryOpenWorldEarnsButOnlyTheOneOnScreenShowsIt) {
    SeedWorld(0, {.price = 1});
    SeedWorld(2, {.cars = 3, .speed = 10});
    SeedGold(0.0);
    Start();
    // The gold of a lap, times laps a minute, times the queue's attribute plus one.
    EXPECT_DOUBLE_EQ(WorldMgr::Instance().GetTotatlMinEarn().TurnToDoble(), 585.0 * 4 * 5 + 45e6 * 18 * 5);
    // This is the middle factor of the second term above: 45e6 * 18 * 5 = 4.05e9 a minute, beside
    // 585 * 4 * 5 = 11,700 for world 0.
    EXPECT_EQ(WorldMgr::Instance().GetWorldCarMinCount(2), 18);

    Heard<SendType::AddEarn, CarInfo*> laps;
    Heard<SendType::TryAddOrderCount, int> counted;
    // The wait ends at exactly one lap, so the gold can be compared with the 585 of a single lap
    // before a second one adds to it.
    ASSERT_TRUE(WaitUntil([&] { return laps.Count() == 1; }));
    EXPECT_EQ(Gold(), 585.0);
    EXPECT_EQ(Text("txtEarn(Clone)"), "+585");
    EXPECT_EQ(counted.Count(), 1);

    // Stops at the first lap of world 2, so its 45e6 is in the balance once. The rest is 585 for
    // each counted order, which shows that the lap off screen was paid but not counted.
    ASSERT_TRUE(WaitUntil([&] { return std::get<0>(laps.posts.back())->WorldID() == 2; }));
    EXPECT_DOUBLE_EQ(Gold(), 585.0 * counted.Count() + 45e6);
    EXPECT_FALSE(IsShown("txtEarn(Clone)"));
}

TEST_F(WorldsTest, WaitingAreaUpgradesHaveTheirOwnPricesLimitsAndGate) {
    SeedWorld(0, {.cars = 3});
    SeedGold(1e12);
    Start();
    WaitingMgr& waiting = WaitingMgr::Instance();
    const auto [customers, capacity, queue] = waiting.GetCurWaitData();
    EXPECT_EQ(capacity->GetCost().TurnToDoble(), 2000.0);
    EXPECT_EQ(queue->GetCost().TurnToDoble(), 2240.0);
    EXPECT_EQ(customers->GetCost().TurnToDoble(), 2560.0);
    EXPECT_NEAR(waiting.GetWaitData(1).capacityInfo->GetCost().TurnToDoble(), 2'200'000.0, 1.0);
    // Indexes run from 0 to WORLD_COUNT - 1, so this one is just past the end and must be refused.
    EXPECT_FALSE(waiting.IsCanUpgrade(WORLD_COUNT));

    waiting.AutoRunData();
    // With three cars nothing is bought, although 1e12 gold would pay for it. After one more car
    // the tip appears.
    EXPECT_EQ(capacity->DataLevel(), 0);
    EXPECT_FALSE(IsShown("StationTip"));
    Buy(*BottomDataMgr::Instance().GetCurDatas().carData);
    CurrencyMgr::Instance().AddGold(1.0, GoldType::Gold);
    EXPECT_TRUE(IsShown("StationTip"));

    // 25 rounds go past the limit: the stored capacity level stops at 21, which reads as x24. With
    // all three at their limits the tip stays away even when more gold comes in.
    for (int i = 0; i < 25; ++i)
        waiting.AutoRunData();
    EXPECT_EQ(capacity->GetAttributeDes(), "Capacity x24");
    EXPECT_EQ(queue->GetAttributeDes(), "More Human x24");
    EXPECT_EQ(customers->GetAttributeDes(), "Frequency x21");
    EXPECT_EQ(StoredInt("WaittingCapacity0"), 21);
    EXPECT_EQ(Text("txtHuman"), "0/24");
    CurrencyMgr::Instance().AddGold(1.0, GoldType::Gold);
    EXPECT_FALSE(IsShown("StationTip"));
}

TEST_F(WorldsTest, ARoadWidensOnceWithThePlayersLevelAndTakesCarsAndCameraWithIt) {
    Seed({{"Grade", 14}});
    Start();
    // Made before the level changes, so that the rise to road level 2 at grade 15 is the first
    // entry.
    Heard<SendType::UnlockRoad, int, int> rises;
    GradeMgr::Instance().SetCurGrade(15);
    EXPECT_EQ(StoredInt("Road0"), 2);
    EXPECT_EQ(Car().CurSpliner(), PathMgr::Instance().GetPathItemView(0)->CarPathList()[0]);
    EXPECT_EQ(Camera::Main()->Owner().Position(), Vec3(40.0f, 99.0f, 104.0f));

    // Grades on both sides of each threshold: world 1's road goes to 2 at 65 and to 3 at 80. 79
    // and 400 change nothing, so the list below has four rises and no repeats.
    for (const auto& [grade, level] : {std::pair(64, 1), {65, 2}, {79, 2}, {80, 3}, {400, 3}}) {
        GradeMgr::Instance().SetCurGrade(grade);
        EXPECT_EQ(RoadMgr::Instance().GetRoadLevel(1), level) << grade;
    }
    EXPECT_EQ(rises.posts, (std::vector<std::tuple<int, int>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));
}

TEST_F(WorldsTest, OnlyTheThirdWorldsRoadIsTintedWhereverTheGameStarted) {
    SeedWorld(2, {});
    Seed({{"Station_Index", 2}});
    Start();
    // Starts in the tinted world, leaves it and comes back, so a tint that was set only at the
    // start or never taken off would fail. Color() is the untinted value.
    for (const int worldID : {2, 0, 2}) {
        World(worldID).TryChoose();
        EXPECT_EQ(Shown("Surface").Need<MeshRenderer>().GetMaterial()->tint != Color(), worldID == 2) << worldID;
    }
}

TEST_F(WorldsTest, AlternativeLapsOpenWithTheThirdSpeedRefit) {
    Seed({{"Grade", 15}});
    Start();
    const PathItemView& level = *PathMgr::Instance().GetPathItemView(0);
    const auto drawn = [&](int worldID, int refitLevel) {
        std::set<Splining::Spliner*> paths;
        // The paths are drawn by chance, so a set is collected from many draws. With three equally
        // likely paths, the chance that 50 draws miss one is about 3 * (2/3)^50, or 5 in a
        // billion.
        for (int i = 0; i < 50; ++i)
            paths.insert(level.GetCarPath(worldID, refitLevel));
        return paths;
    };
    const auto& laps = level.CarPathList();
    // Refit level 2 gives only the first lap and level 3 gives the others without the first. World
    // 1 draws from the whole list even at level 0.
    EXPECT_EQ(drawn(0, 2), std::set{laps[0]});
    EXPECT_EQ(drawn(0, 3), std::set(laps.begin() + 1, laps.end()));
    EXPECT_EQ(drawn(1, 0), std::set(laps.begin(), laps.end()));
}

TEST_F(WorldsTest, TheCameraSuitsTheScreenAndTheWorld) {
    SeedWorld(1, {});
    SeedWorld(5, {});
    struct Screen {
        int width;
        int height;
        float wideView;
        float usualView;
    };
    // The widths are 0.7, 0.5 and about 0.75 of the heights. World 1 has the wider view on the
    // first and last, 60 and 58 against 55, and on the narrowest both worlds need 66.
    for (const Screen& screen :
         {Screen{700, 1000, 60.0f, 55.0f}, {500, 1000, 66.0f, 66.0f}, {768, 1024, 58.0f, 55.0f}}) {
        // Set before Start(), so each round runs from its beginning at the new size.
        config.size = {screen.width, screen.height};
        Start();
        const Camera& camera = *Camera::Main();
        World(1).TryChoose();
        EXPECT_EQ(camera.fieldOfView, screen.wideView);
        EXPECT_FALSE(camera.Owner().Need<GlowEffect>().IsEnabled());
        World(5).TryChoose();
        EXPECT_EQ(camera.fieldOfView, screen.usualView);
        EXPECT_TRUE(camera.Owner().Need<GlowEffect>().IsEnabled());
        Quit();
    }
}

TEST_F(WorldsTest, AShadowTakesTheLastColourInWorldsBeyondItsList) {
    assets.Write("Templates/Test/Shadow.yaml", "{SpriteRenderer: {}, ShadowProxy: {colorList: [FF0000, 00FF00]}}");
    SeedWorld(7, {});
    Start();
    Object& shadow = *ObjectPool::Instance().Get("Test", "Shadow", false);
    EXPECT_EQ(shadow.Need<SpriteRenderer>().color, Color::FromHex("FF0000"));
    // The shadow is off while the world changes and comes on again in world 7. The list has
    // colours for indexes 0 and 1 only, so index 7 takes the one at 1.
    shadow.SetActive(false);
    World(7).TryChoose();
    shadow.SetActive(true);
    EXPECT_EQ(shadow.Need<SpriteRenderer>().color, Color::FromHex("00FF00"));
}

} // namespace
} // namespace lapfield
