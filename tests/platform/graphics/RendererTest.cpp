/*
 * Builds scenes from text, has the renderer draw them off screen and looks at the pixels of the
 * captured picture. Some tests read single points through At, which looks at the fixture's picture
 * and so needs a Capture stored there first. Where two ways of drawing must agree, whole pictures
 * are compared byte by byte.
 */
#include "platform/graphics/Renderer.h"

#include "engine/models/MeshRenderer.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/Mesh.h"
#include "platform/GlWindow.h"
#include "platform/graphics/Bitmap.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

#include <bit>

namespace lapfield {
namespace {

class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer);
        // Red, with a green stripe along its top.
        assets.Write("Atlas/UI/card.svg", R"(<svg width="40" height="40" data-border="10 10 10 10">
            <rect width="40" height="40" fill="#FF0000"/><rect width="40" height="10" fill="#00FF00"/></svg>)");
    }

    /// The colour at a point given from the middle of the screen, y up.
    [[nodiscard]] std::string At(int x, int y) const {
        // The picture's rows run downwards, so y is turned round. In a picture of 750 by 1334, (0,
        // 0) is column 375 and row 666, the pixel up and to the right of the middle.
        const Pixel pixel = picture.Sample(picture.width / 2 + x, picture.height / 2 - 1 - y);
        return fmt::format("{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
    }

    // Declared before the renderer and so destroyed after it, as the renderer needs a GL context
    // for as long as it lives.
    GlWindow window = GlWindow::Offscreen();
    std::unique_ptr<Renderer> renderer = Renderer::Create();
    Bitmap picture{0, 0};
};

TEST_F(RendererTest, SlicesFillsAndClipsToThePixelAtAnySize) {
    Build(R"(
layer: UI
Canvas:
children:
  sliced: {size: 200, Image: {sprite: card}}
  clock: {size: 100, position: [0, 300], Image: {color: 0000FF, fill: radial, fillAmount: 0.25}}
  bar: {size: [200, 40], position: [0, 200], Image: {sprite: card, fillAmount: 0.5}}
  list:
    size: 100
    position: [0, -300]
    ScrollRect:
    children:
      content: {size: [100, 400], anchor: top, pivot: top, Image: {}}
)");
    // At double the screen size each edge must move to exactly twice its distance from the middle.
    for (const int scale : {1, 2}) {
        engine->SetScreenSize(750 * scale, 1334 * scale);
        picture = renderer->Capture();
        // The card reaches from -100 to 99. Its border keeps its own size, so the green stripe is
        // 10 high; stretched with the picture, it would be 50 high and (0, 80) would be green.
        EXPECT_EQ(At(0, 100 * scale), "000000");
        EXPECT_EQ(At(0, 100 * scale - 1), "00FF00");
        EXPECT_EQ(At(0, 90 * scale), "00FF00");
        EXPECT_EQ(At(-100 * scale, 0), "FF0000");
        EXPECT_EQ(At(-100 * scale - 1, 0), "000000");
        EXPECT_EQ(At(0, 80 * scale), "FF0000");
        // A quarter of the clock is filled, clockwise from the top, so the upper right corner is
        // blue and the upper left stays black.
        EXPECT_EQ(At(40 * scale, 340 * scale), "0000FF");
        EXPECT_EQ(At(-40 * scale, 340 * scale), "000000");
        // Half of the bar's width of 200 is filled, which ends at x = 0.
        EXPECT_EQ(At(-1, 200 * scale), "FF0000");
        EXPECT_EQ(At(0, 200 * scale), "000000");
        // The list ends at -350, and its content, 400 high, is cut off there.
        EXPECT_EQ(At(0, -350 * scale), "FFFFFF");
        EXPECT_EQ(At(0, -350 * scale - 1), "000000");
    }
}

TEST_F(RendererTest, CentresLettersInTheirOutline) {
    Build("{layer: UI, Canvas: {}, Text: {text: I, fontSize: 200, outline: FF0000}}");
    picture = renderer->Capture();
    // Points mirrored about the middle must agree, which they would not if the letter sat off
    // centre in its outline.
    for (const auto& [x, y] : {std::pair(0, 66), {0, -66}, {12, 0}, {-12, 0}})
        EXPECT_EQ(At(x, y), "FFFFFF") << x << ", " << y;
    for (const auto& [x, y] : {std::pair(0, 80), {0, -80}, {30, 0}, {-30, 0}})
        EXPECT_EQ(At(x, y), "FF0000") << x << ", " << y;
}

TEST_F(RendererTest, HidesByDepthAndLetsOnlyEmissiveSurfacesGlow) {
    Object& camera = Build(R"(
Camera: {background: "000000", fieldOfView: 90}
GlowEffect: {enabled: false}
Lighting: {sun: "000000", ambient: FFFFFF}
children:
  lamp: {position: [0, -1, 21], MeshRenderer: {model: [{box: 2, color: 00FF00, glow: 1}]}}
  wall: {position: [0, -10, 41], MeshRenderer: {model: [{box: [20, 20, 2], color: FF0000}]}}
)");
    // The wall comes later in the scene, so without a depth test it could cover the lamp that
    // stands before it. 38 lies beside the lamp, on the wall; 171 lies past the wall.
    picture = renderer->Capture();
    EXPECT_EQ(At(0, 0), "00FF00");
    EXPECT_EQ(At(38, 0), "FF0000");

    camera.Get<GlowEffect>()->SetEnabled(true);
    picture = renderer->Capture();
    // Hex digits of the same length and case compare as their numbers would. Red is already at its
    // most, so the text can be greater only if the glow has added green, at least 20 in hex.
    EXPECT_GT(At(38, 0), "FF2000");
    // The wall does not glow, so the dark beside it stays black.
    EXPECT_EQ(At(171, 0), "000000");
}

TEST_F(RendererTest, ShowsEverythingWhenOneFrameOverfillsTheAtlas) {
    assets.Write("Atlas/UI/blue.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#0000FF"/></svg>)");
    Object& canvas = Build("{layer: UI, Canvas: {}}");
    // Three different sizes, so that each needs its own place in the atlas. The card comes last
    // and lies on top; 200 is past its edge, where the blue shows.
    for (int size = 1400; size < 1403; ++size)
        Build(fmt::format("{{size: {}, Image: {{sprite: blue}}}}", size), &canvas);
    Build("{size: 100, Image: {sprite: card}}", &canvas);
    picture = renderer->Capture();
    EXPECT_EQ(At(0, 0), "FF0000");
    EXPECT_EQ(At(200, 0), "0000FF");
}

TEST_F(RendererTest, ShowsEveryPictureOfAFrameThatBringsManyNewLetters) {
    Object& canvas = Build("{layer: UI, Canvas: {}}");
    Build("{size: [700, 100], position: [0, 300], Text: {text: Lapfield 0123456789 lapfield, fontSize: 40}}", &canvas);
    for (const int x : {-200, 200})
        Build(fmt::format("{{size: 100, position: [{}, 0], Image: {{sprite: card}}}}", x), &canvas);
    // A letter this large comes after the cards, so making room for it must not spoil what the
    // frame has already placed.
    Build("{size: [700, 100], position: [0, -300], Text: {text: I, fontSize: 200}}", &canvas);
    picture = renderer->Capture();
    EXPECT_EQ(At(-200, 0), "FF0000");
    EXPECT_EQ(At(200, 0), "FF0000");
    EXPECT_EQ(At(0, -300), "FFFFFF");
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(RendererTest, DrawsTheSamePicturesAfterTheAtlasMakesRoom) {
    assets.Write("Atlas/UI/blue.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#0000FF"/></svg>)");
    assets.Write("Atlas/UI/ring.svg", R"(<svg width="30" height="20"><circle cx="15" cy="10" r="9" fill="#FF8000"/>
        <circle cx="15" cy="10" r="5" fill="#00FFFF"/></svg>)");
    Object& canvas = Build("{layer: UI, Canvas: {}}");
    for (const auto& [size, y] : {std::pair(100, 300), {37, 200}, {210, 0}})
        Build(fmt::format("{{size: [{}, {}], position: [-150, {}], Image: {{sprite: ring}}}}", size, size, y), &canvas);
    Build("{size: [200, 100], position: [100, 0], Image: {sprite: card}}", &canvas);
    Build("{size: [600, 100], position: [0, -400], Text: {text: Lapfield 123, fontSize: 60, outline: FF0000}}",
          &canvas);
    // The first crowd grows the atlas to its largest, the second finds it littered with the first and clears it.
    const auto capture = [&](int firstSize) {
        Object* crowd = firstSize > 0 ? &Build("{}", &canvas) : nullptr;
        for (int size = firstSize; crowd && size < firstSize + 3; ++size)
            Build(fmt::format("{{size: {}, Image: {{sprite: blue}}}}", size), crowd);
        Bitmap picture = renderer->Capture();
        if (crowd)
            crowd->Destroy();
        Step();
        return picture;
    };
    // The second crowd has other sizes than the first, so its pictures need new room. The scene
    // alone is captured after the first crowd and after the second, and the two must be alike to
    // the byte.
    static_cast<void>(capture(1400));
    const Bitmap before = capture(0);
    static_cast<void>(capture(1403));
    EXPECT_TRUE(before.pixels == capture(0).pixels);
}

// A software rasteriser copies back only the squares that the last frame drew over, where a tiling GPU would load and
// store the whole kept picture in every frame. Each way draws the same picture, as the whole game's scenarios show.
TEST_F(RendererTest, KeepsThePictureOfTheStillSceneOnlyWhereItPays) {
    const auto* name = std::bit_cast<const char*>(glGetString(GL_RENDERER));
    if (!name || std::string_view(name).find("llvmpipe") == std::string_view::npos)
        GTEST_SKIP() << "the device is not the software rasteriser that this machine has";
    EXPECT_TRUE(renderer->KeepsStillPicture());
    // Counted while the fixture's renderer is the only one made here, as those made below may log
    // the line again.
    EXPECT_EQ(log.Count("a software rasteriser copies back only what the frame before drew over"), 1);
    EXPECT_TRUE(Renderer::Create(StillDrawing::Cached)->KeepsStillPicture());
    for (const StillDrawing still : {StillDrawing::Redrawn, StillDrawing::Anew})
        EXPECT_FALSE(Renderer::Create(still)->KeepsStillPicture());
}

// What moves is lit and projected by the device where it can, and must look as when the engine does it: a mesh that
// grows in place, a see-through one, one that adds light and one that half glows.
TEST_F(RendererTest, LightsMovingMeshesOnTheDeviceAsTheEngineDoes) {
    const std::unique_ptr<Renderer> onGpu = Renderer::Create(StillDrawing::Cached, true, MovingMeshes::OnGpu);
    const std::unique_ptr<Renderer> onCpu = Renderer::Create(StillDrawing::Cached, true, MovingMeshes::OnCpu);
    ASSERT_TRUE(onGpu && onCpu);
    EXPECT_FALSE(onCpu->LightsMovingMeshes());
    if (!onGpu->LightsMovingMeshes())
        GTEST_SKIP() << "the device cannot light meshes exactly as the engine does";
    Object& camera = Build(R"(
Camera: {background: "102030", fieldOfView: 60}
GlowEffect: {enabled: false}
children:
  grown: {position: [-3, 3, 20], rotation: [10, 20, 0], Moving: {}, MeshRenderer: {}}
  glass: {position: [3, 2, 20], rotation: [20, 30, 0], Moving: {}, MeshRenderer: {model: [{box: 4, color: 80C0FF80}]}}
  halo: {position: [3, -3, 18], Moving: {}, MeshRenderer: {material: Halo, model: [{sphere: 3, color: FFC040}]}}
  lamp:
    position: [-3, -3, 22]
    rotation: [30, 45, 10]
    Moving: {}
    MeshRenderer: {model: [{box: 3, color: 00FF80, glow: 0.5}, {box: [1, 5, 1], color: FF4000}]}
)");
    // The second quad is added to this same mesh and must reach the picture without another
    // SetMesh, so the mesh has to outlive the captures.
    Mesh grown;
    grown.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, Color{0.9f, 0.6f, 0.2f});
    camera.Find("grown")->Need<MeshRenderer>().SetMesh(&grown);
    const auto expectAlike = [&](const std::string& when) {
        Bitmap expected = onCpu->Capture();
        EXPECT_TRUE(onGpu->Capture().pixels == expected.pixels) << when;
        return expected;
    };
    const Bitmap small = expectAlike("before the mesh grows");
    grown.AddQuad({1, -1, 0}, {1, 1, -1}, {3, 1, -1}, {3, -1, 0}, Color{0.2f, 0.6f, 0.9f});
    // Two renderers that both missed the new quad would agree as well, so the picture must also
    // have changed.
    EXPECT_FALSE(expectAlike("once it has grown").pixels == small.pixels);
    camera.Get<GlowEffect>()->SetEnabled(true);
    (void)expectAlike("in the glow");
}

} // namespace
} // namespace lapfield
