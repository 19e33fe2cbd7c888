#include "engine/Engine.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Material.h"
#include "features/saboteurs/SaboteurMgr.h"
#include "framework/core/Send.h"
#include "framework/windows/WindowMgr.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "playtest/SampleSaves.h"
#include "support/WorldTest.h"
#include "world/PerWorld.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lapfield {
namespace {

/// The pixels whose colours differ by more than `steps` in a channel.
int Differing(const Bitmap& one, const Bitmap& other, int steps = 0) {
    if (one.width != other.width || one.height != other.height)
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Pixel& a = one.pixels[i];
        const Pixel& b = other.pixels[i];
        const auto apart = [&](int channel) { return std::abs(int{a[channel]} - int{b[channel]}) > steps; };
        count += apart(0) || apart(1) || apart(2) ? 1 : 0;
    }
    return count;
}

/// What the current window's framebuffer holds, from the top.
Bitmap WindowPicture() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.TurnUpsideDown();
    return picture;
}

class StillSceneTest : public WorldTest {
protected:
    StillSceneTest() {
        Seed(EightFullWorlds());
        Seed({{"TIP_SABOTEUR", 0}});
    }

    /// The three draw the same frames, so that they lay out their sprites alike.
    void StartWithRenderers(bool multisample = true) {
        Start();
        (void)GetRenderer(); // Its context serves the others too.
        cached = Renderer::Create(StillDrawing::Cached, multisample);
        redrawn = Renderer::Create(StillDrawing::Redrawn, multisample);
        anew = Renderer::Create(StillDrawing::Anew, multisample);
        ASSERT_TRUE(cached && redrawn && anew);
    }

    void DrawAll() {
        for (Renderer* renderer : {cached.get(), redrawn.get(), anew.get()})
            (void)renderer->Capture();
    }

    /// Compares a frame started from the kept picture with the same frame drawn in the other two ways. Drawn anew,
    /// solids come in the order of the tree, which decides between surfaces at the very same depth: after a change
    /// the still scene has its newcomers at the end, and what moves after it, so a few such pixels may differ.
    void ExpectTheSamePicture(const std::string& when, int mostFromAnew = 0) {
        const Bitmap picture = cached->Capture();
        EXPECT_EQ(Differing(picture, redrawn->Capture()), 0) << when;
        EXPECT_LE(Differing(picture, anew->Capture()), mostFromAnew) << when;
    }

    static constexpr int AT_THE_SAME_DEPTH = 20;

    std::unique_ptr<Renderer> cached;
    std::unique_ptr<Renderer> redrawn;
    std::unique_ptr<Renderer> anew;
};

TEST_F(StillSceneTest, EveryWorldLooksTheSameFromTheKeptPicture) {
    StartWithRenderers();
    for (int world = 0; world < WORLD_COUNT; ++world) {
        Send::SendMsg<SendType::ChooseStation>(world);
        Wait(3.0);
        DrawAll();
        // Cars, passengers and the animated scenery move on over the picture kept from the frame before; the frame
        // after that restores only where they were.
        for (const int frame : {1, 2}) {
            Wait(0.5);
            ExpectTheSamePicture(fmt::format("world {}, frame {}", world, frame));
        }
    }
}

TEST_F(StillSceneTest, EveryWorldLooksTheSameWhenTheDeviceLightsWhatMoves) {
    Start();
    (void)GetRenderer(); // Its context serves the others too.
    const std::unique_ptr<Renderer> onCpu = Renderer::Create(StillDrawing::Cached, true, MovingMeshes::OnCpu);
    const std::unique_ptr<Renderer> onGpu = Renderer::Create(StillDrawing::Cached, true, MovingMeshes::OnGpu);
    ASSERT_TRUE(onCpu && onGpu);
    if (!onGpu->LightsMovingMeshes())
        GTEST_SKIP() << "the device cannot light meshes exactly as the engine does";
    for (int world = 0; world < WORLD_COUNT; ++world) {
        Send::SendMsg<SendType::ChooseStation>(world);
        Wait(3.0);
        // A window would dim the world, and hide a difference of a step in its colours.
        for (const std::string& window : std::vector(WindowMgr::Instance().OpenList()))
            WindowMgr::Instance().CloseWindow(window);
        OpenHud();
        Wait(1.0);
        // Each frame after the first restores the kept picture only where the one before drew what moves.
        for (int frame = 0; frame < 3; ++frame) {
            Wait(0.5);
            const Bitmap expected = onCpu->Capture();
            EXPECT_EQ(Differing(expected, onGpu->Capture()), 0) << "world " << world << ", frame " << frame;
        }
    }
}

// England's road is see-through, and Germany glows.
TEST_F(StillSceneTest, WithoutMultisamplingTheKeptPictureLooksTheSame) {
    StartWithRenderers(false);
    for (const int world : {0, 2, 5}) {
        Send::SendMsg<SendType::ChooseStation>(world);
        Wait(3.0);
        DrawAll();
        EXPECT_GT(Differing(cached->Capture(), GetRenderer().Capture()), 0) << "the edges are not smoothed";
        for (const int frame : {1, 2}) {
            Wait(0.5);
            ExpectTheSamePicture(fmt::format("world {}, frame {}", world, frame));
        }
    }
}

/// The pixels whose alpha is not one, through which a compositor would show what lies behind the window.
int SeeThrough(const Bitmap& picture) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](const Pixel& pixel) { return pixel[3] != 255; }));
}

// A frame without the glow is resolved straight into the window (America); one with it goes through a picture of its
// own (Germany), which is copied to the window as it is. Either way the window is opaque throughout. The resolve gives
// the window the very pixels that it gives the captured picture, but the rasteriser blends the interface into the
// window's own format rounding a step differently, so where a label's edge lies over the scene a channel may be one
// step apart. A frame drawn without the kept picture drops its samples once resolved, either way.
TEST_F(StillSceneTest, TheWindowShowsTheFrameAsCaptured) {
    StartWithRenderers();
    const Bitmap window = WindowPicture();
    ASSERT_EQ(window.width, Engine::Get().ScreenWidth());
    ASSERT_EQ(window.height, Engine::Get().ScreenHeight());
    for (const auto& [world, straight] : {std::pair(0, true), std::pair(5, false)}) {
        Send::SendMsg<SendType::ChooseStation>(world);
        Wait(3.0);
        for (int frame = 0; frame < 2; ++frame) {
            Wait(0.5);
            for (Renderer* renderer : {cached.get(), redrawn.get()}) {
                const std::string when =
                    fmt::format("world {}, frame {}, {}", world, frame, renderer == cached.get() ? "kept" : "redrawn");
                const Bitmap captured = renderer->Capture();
                EXPECT_EQ(renderer->Draw({0, 0, captured.width, captured.height}), straight) << when;
                const Bitmap shown = WindowPicture();
                EXPECT_EQ(Differing(captured, shown, straight ? 1 : 0), 0) << when;
                EXPECT_EQ(SeeThrough(shown), 0) << when;
            }
        }
    }
}

TEST_F(StillSceneTest, ThePictureFollowsWhatChangesInTheStillScene) {
    StartWithRenderers();
    Wait(3.0);
    DrawAll();

    Material& road = *Shown("Surface").Need<MeshRenderer>().GetMaterial();
    const Color roadColor = road.color;
    road.color = Color{1.0f, 0.3f, 0.3f};
    ExpectTheSamePicture("the road flashes");
    road.color = roadColor;
    ExpectTheSamePicture("the road is as it was");

    Object& town = Shown("Plane/America/Town");
    town.SetActive(false);
    ExpectTheSamePicture("the town is gone");
    town.SetActive(true);
    ExpectTheSamePicture("the town is back", AT_THE_SAME_DEPTH);

    Object& building = Shown("Plane/America/Building");
    for (const float x : {1.0f, 2.0f}) {
        building.SetLocalPosition(building.LocalPosition() + Vec3(x, 0.0f, 0.0f));
        ExpectTheSamePicture(fmt::format("the station moves by {}", x), AT_THE_SAME_DEPTH);
    }

    Engine::Get().SetScreenSize(1125, 2436);
    ExpectTheSamePicture("the screen is larger", AT_THE_SAME_DEPTH);
    Engine::Get().SetScreenSize(750, 1334);
    ExpectTheSamePicture("the screen is as it was", AT_THE_SAME_DEPTH);
}

TEST_F(StillSceneTest, TheRoadFlashesAndBreaksUnderASaboteurAsWhenDrawnAnew) {
    SetRemoteValues(R"("saboteur_enable": true, "saboteur_frequency": 2)");
    StartWithRenderers();
    DrawAll();
    for (const SaboteurState state : {SaboteurState::Wait, SaboteurState::Destory}) {
        ASSERT_TRUE(WaitUntil([state] { return SaboteurMgr::Instance().State() == state; }));
        for (int frame = 0; frame < 4; ++frame) {
            Wait(0.25);
            // The damage is drawn with what moves, after the still solids that it lies on.
            ExpectTheSamePicture(fmt::format("state {}, frame {}", static_cast<int>(state), frame), AT_THE_SAME_DEPTH);
        }
    }
}

} // namespace
} // namespace lapfield
