#include "engine/ui/CanvasGroup.h"
#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "playtest/SampleSaves.h"
#include "support/Heard.h"
#include "support/PlayTest.h"
#include "world/cars/CarMgr.h"
#include "world/earnings/EarnMgr.h"
#include "world/stations/WorldMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* LAP_TEXT = "Pool/txtEarn(Clone)";
constexpr Vec3 SPAWN{81.5f, 28.0f, -9.7f}; ///< Of the text, above the gate.

/// "+1,035" as 1035.
double ShownAmount(std::string text) {
    std::erase_if(text, [](char c) { return c == '+' || c == ','; });
    return std::stod(text);
}

/// The player levels at which a world's road widens, counted from the level that opens the world.
constexpr int LEVELS_PER_ROAD = 15;

constexpr std::pair<int, int> SCREENS[] = {{750, 1334}, {1125, 2436}, {1536, 2048}};

/// How far apart two pixels are, summed over red, green and blue.
int Apart(const Pixel& one, const Pixel& other) {
    return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]);
}

class EarningsTest : public PlayTest {
protected:
    /// The frame as it is drawn now, with the objects that match `hidden` see-through. They go on as they were: an
    /// effect that was hidden would end.
    Bitmap CaptureWithout(const std::vector<std::string_view>& hidden) {
        std::vector<CanvasGroup*> groups;
        for (const std::string_view path : hidden) {
            for (Object* object : AllShown(path)) {
                CanvasGroup* group = object->Get<CanvasGroup>();
                groups.push_back(group ? group : &object->Add<CanvasGroup>());
            }
        }
        for (CanvasGroup* group : groups)
            group->alpha = 0.0f;
        Bitmap frame = GetRenderer().Capture();
        for (CanvasGroup* group : groups)
            group->alpha = 1.0f;
        return frame;
    }
};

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

    float way = 0.0f; ///< Of the text shown from where it starts, which only grows.
    double amount = 0.0;
    double shownBefore = 0.0; ///< By the texts that have gone.
    int clearGates = 0;
    bool hasJoined = false;
    for (int step = 0; step < 60 * 40; ++step) {
        Step();
        const std::vector<Object*> shown = AllShown(LAP_TEXT);
        ASSERT_LE(shown.size(), 1u) << "at step " << step;
        const float now = shown.empty() ? 0.0f : glm::distance(shown.front()->Position(), SPAWN);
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

TEST_F(EarningsTest, TheAmountOfALapRisesClearOfItsCoinsInEveryWorldAndRoadOnEveryScreen) {
    // The coins of double gold, the most there are, once a full fleet's laps come close together. Drawn over them, the
    // amount would still be lost among them as it fades.
    constexpr std::string_view COINS[] = {"Pool/coin(Clone)", "Pool/moreCoin(Clone)"};
    constexpr double WARM_UP_SECONDS = 60.0;
    constexpr int MOVE_FRAMES = Time::STEPS_PER_SECOND; // The text's whole way.
    constexpr int SAMPLE_FRAMES = 10;
    constexpr int VISIBLE = 30; ///< A change of a pixel that shows.
    for (const auto& [width, height] : SCREENS) {
        config.size = {width, height};
        for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
            for (int road = 1; road <= 3; ++road) {
                SCOPED_TRACE(fmt::format("world {} road {} at {}x{}", worldID, road, width, height));
                StoredValues save = EverythingBought(worldID);
                save.erase("SUPER_MANAGER_TIME"); // It would raise the level, and open windows over the world.
                save["Grade"] = std::max(1, WorldMgr::WORLD_LEVEL * worldID + LEVELS_PER_ROAD * (road - 1));
                save[fmt::format("Road{}", worldID)] = road;
                Seed(std::move(save));
                Start();
                for (const std::string& window : Windows()) {
                    if (window != "MainWindow")
                        WindowMgr::Instance().CloseWindow(window);
                }
                Wait(WARM_UP_SECONDS);
                Heard<SendType::AddEarn> laps;
                ASSERT_TRUE(WaitUntil([&] { return laps.Count() > 0 && IsShown(LAP_TEXT); }));
                int letters = 0;
                int underCoins = 0;
                for (int frame = 0; frame < MOVE_FRAMES; frame += SAMPLE_FRAMES, Step(SAMPLE_FRAMES)) {
                    const Bitmap bare = CaptureWithout({LAP_TEXT, COINS[0], COINS[1]});
                    const Bitmap text = CaptureWithout({COINS[0], COINS[1]});
                    const Bitmap coins = CaptureWithout({LAP_TEXT});
                    for (std::size_t i = 0; i < bare.pixels.size(); ++i) {
                        if (Apart(bare.pixels[i], text.pixels[i]) < VISIBLE)
                            continue;
                        ++letters;
                        underCoins += Apart(bare.pixels[i], coins.pixels[i]) >= VISIBLE;
                    }
                }
                ASSERT_GT(letters, 0);
                EXPECT_EQ(underCoins, 0);
                Quit();
            }
        }
    }
}

} // namespace
} // namespace lapfield
