/*
 * Builds scenes, turns them into a draw list and reads the vertices to see what was drawn, in
 * which order and colour. Draw boils a list down to the red values of its vertices, which the
 * scenes use as numbers for their objects. The fixture's list and atlas live through a whole test,
 * so repeated calls to Draw also show what is kept from one frame to the next and what is made
 * anew. The vertex counts rest on six vertices for a face.
 */
#include "engine/render/DrawList.h"

#include "engine/Assets.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/FakeAtlas.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DrawListTest : public EngineTest {
protected:
    /// The red of everything drawn, in order. The tests number their objects by it.
    std::vector<int> Draw() {
        list.Build(atlas);
        std::vector<int> reds;
        for (const Vertex& vertex : list.vertices) {
            // A run of equal reds counts once, but a red that comes back after another is listed
            // again: 1, 1, 2, 1 gives 1, 2, 1. Objects whose vertices are mixed up are therefore
            // noticed.
            if (reds.empty() || reds.back() != vertex.color[0])
                reds.push_back(vertex.color[0]);
        }
        return reds;
    }

    FakeAtlas atlas;
    DrawList list;
};

TEST_F(DrawListTest, OrdersTheSceneByDepthAndTheInterfaceByTheTree) {
    Build(R"(
children:
  effect: {layer: UI, position: [0, 0, 100], SpriteRenderer: {color: "090000"}}
  canvas:
    layer: UI
    Canvas:
    Image: {color: "070000"}
    children:
      button: {size: 50, Image: {color: "080000"}}
      hidden: {size: 50, active: false, Image: {}}
      disabled: {size: 50, Image: {enabled: false}}
      faded: {size: 50, CanvasGroup: {alpha: 0}, children: {below: {size: 50, Image: {}}}}
      offScreen: {size: 50, position: [500, 0], Image: {}}
  label:
    position: [0, 0, 90]
    Billboard:
    children:
      back: {size: 4, Image: {color: "050000"}}
      front: {size: 4, position: [0, 0, 1], Text: {text: a, color: "060000"}}
  near: {position: [0, 0, 10], SpriteRenderer: {color: "040000"}}
  far: {position: [0, 0, 20], SpriteRenderer: {color: "030000"}}
  shadow: {position: [0, -1, 5], SpriteRenderer: {color: "020000", flat: true}}
  solid: {position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: "010000", glow: 1}]}}
  behind: {position: [0, 0, -8], MeshRenderer: {model: [{box: 1, color: FFFFFF}]}}
  camera: {Camera: {}}
)");
    // The solid box comes first although it is nearer than both sprites, then the flat shadow,
    // then the sprites from far to near. The label follows whole, despite its depth of 90, with
    // its children in tree order. The canvas is drawn before its button, and the effect outside it
    // comes last though it is declared first. What is hidden, disabled, faded out, off the screen
    // or behind the camera would add further numbers.
    EXPECT_THAT(Draw(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(DrawListTest, ShowsOnlyTheLayerAndTheLightOfTheCameraThatIsSeen) {
    Object& root = Build(R"(
children:
  stage:
    layer: Stage
    Lighting: {sun: "000000", ambient: "020000"}
    children:
      camera: {Camera: {layer: Stage, priority: 1}}
      box: {position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: FFFFFF}]}}
  camera: {Camera: {}, Lighting: {sun: "000000", ambient: "010000"}}
  box: {position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: FFFFFF}]}}
  label: {position: [0, 0, 9], Billboard: {}, size: 4, Image: {color: "030000"}}
)");
    // The stage camera has the higher priority. With a black sun, a white box shows the red of the
    // ambient light, so 2 means the stage's box in the stage's light.
    EXPECT_THAT(Draw(), ElementsAre(2));
    root.Need("stage/camera").SetActive(false);
    // Now the other camera takes over with its own light. The label keeps its 3, as the interface
    // image is not lit.
    EXPECT_THAT(Draw(), ElementsAre(1, 3));
}

TEST_F(DrawListTest, ClearsToABackdropInsteadOfDrawingItUnlessItGlows) {
    Object& root = Build(R"(
children:
  camera: {Camera: {background: "0000FF"}, Lighting: {sun: "000000", ambient: "030500"}}
  backdrop: {position: [0, 0, 20], MeshRenderer: {model: [{rect: 50, turn: [-90, 0, 0], color: FFFFFF}], backdrop: true}}
  box: {position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: FF0000}]}}
)");
    // A drawn backdrop would be red 3 as well, since it is white in the same light. This line
    // cannot tell the two apart, which is why the vertices are counted next.
    EXPECT_THAT(Draw(), ElementsAre(3));
    EXPECT_EQ(list.vertices.size(), 6u) << "only the box's front";
    // The clear colour is the white backdrop in the ambient light, 3 and 5 of 255, and not the
    // blue of the camera.
    EXPECT_EQ(list.background, (Color{3.0f / 255.0f, 5.0f / 255.0f, 0.0f}));

    // The scene is cleared without glow, so a glowing backdrop is drawn.
    root.Need("backdrop").SetActive(false);
    Build(
        R"({position: [0, 0, 20], MeshRenderer: {model: [{rect: 50, turn: [-90, 0, 0], color: FFFFFF, glow: 1}], backdrop: true}})");
    Draw();
    // Six vertices for the box and six for the backdrop, and the camera's own blue is back as the
    // clear colour.
    EXPECT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.background, (Color{0.0f, 0.0f, 1.0f}));
}

TEST_F(DrawListTest, MergesACrowdWithItsShadowsIntoTwoBatches) {
    Build("Camera: {}");
    for (int i = 0; i < 50; ++i) {
        // Each object brings a box and a shadow, so the two kinds alternate in the scene and have
        // to be sorted together to end in two batches. Standing 3 below the camera makes the tops
        // visible.
        Build(fmt::format(R"(
position: [0, -3, {}]
MeshRenderer: {{model: [{{box: 1, color: FFFFFF}}]}}
SpriteRenderer: {{sprite: shadow, flat: true}}
)",
                          10 + i));
    }
    list.Build(atlas);
    ASSERT_EQ(list.scene.size(), 2u);
    EXPECT_EQ(list.scene[0].count, 50 * 2 * 6) << "only the top and the front face the camera";
}

TEST_F(DrawListTest, KeepsWhatStandsApartAndDrawsWhatChangedWithWhatMoves) {
    // Set before the first build, so that objects that stand still go to list.still from the
    // start. Draw reads list.vertices and so reports just what is drawn afresh.
    list.keepStill = true;
    Object& root = Build(R"(
children:
  camera: {Camera: {}}
  house: {position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: "010000", glow: 1}]}}
  car: {position: [0, 0, 9], Moving: {}, MeshRenderer: {model: [{box: 1, color: "020000", glow: 1}]}}
  turning:
    position: [0, 0, 7]
    Animator: {states: {turn: {length: 1, loop: true, tracks: {self: {rotation: [[0, 0, 0], [0, 90, 0]]}}}}}
    MeshRenderer: {model: [{box: 1, color: "030000", glow: 1}]}
  street: {position: [0, -1, 8], MeshRenderer: {model: [{box: [20, 1, 1], color: "050000", glow: 1}]}}
)");
    // The car is marked as Moving, and the turning box has an Animator that rotates it. The house
    // and the street are missing here because they are kept.
    EXPECT_THAT(Draw(), ElementsAre(2, 3));
    // One visible face each for the house and the street, 2 * 6.
    EXPECT_EQ(list.still.vertices.size(), 12u);
    const std::uint64_t generation = list.still.generation;
    // Repairs belong to a single build: with nothing changed there are none.
    Draw();
    EXPECT_TRUE(list.still.repairs.empty());

    // A house that moves is taken out of the still scene, where its place is drawn again, and moves with the cars.
    Object& house = root.Need("house");
    for (const float x : {0.5f, 1.0f}) {
        house.SetLocalPosition({x, 0.0f, 8.0f});
        EXPECT_THAT(Draw(), UnorderedElementsAre(1, 2, 3)) << x;
        // The first move leaves a gap that needs one repair. By the second the house is already
        // among the moving things, so the still scene is not touched.
        EXPECT_EQ(list.still.repairs.size(), x == 0.5f ? 1u : 0u) << x;
    }
    Build("{position: [0, 0, 8], MeshRenderer: {model: [{box: 1, color: \"040000\", glow: 1}]}}");
    Draw();
    EXPECT_EQ(list.still.batches.size(), 2u) << "the newcomer is added";
    // An unchanged generation means that the still scene was extended, not built again.
    EXPECT_EQ(list.still.generation, generation);

    // A still mesh that grows in place is drawn as it is now.
    auto& shed = Build("{position: [3, 0, 8], MeshRenderer: {model: [{box: 1, color: \"060000\", glow: 1}]}}")
                     .Need<MeshRenderer>();
    const Mesh box = *shed.GetMesh();
    // The renderer is given a pointer to this local mesh, so the Append below changes what it
    // draws without another call to SetMesh. The copy in box stays as it was and serves as the
    // piece to add.
    Mesh grown = box;
    shed.SetMesh(&grown);
    const auto shedVertices = [this] {
        const auto isShed = [](const Vertex& vertex) { return vertex.color[0] == 6; };
        // Counts in both lists, because the changed shed may be drawn from either.
        return std::ranges::count_if(list.still.vertices, isShed) + std::ranges::count_if(list.vertices, isShed);
    };
    Draw();
    // Taken after a Draw, so the shed with its new mesh is already in the lists and the later rise
    // comes from Append alone.
    const auto before = shedVertices();
    grown.Append(box, glm::translate(Mat4(1.0f), Vec3(0.0f, 2.0f, 0.0f)));
    Draw();
    EXPECT_GT(shedVertices(), before);
}

TEST_F(DrawListTest, LightsWhatMovesAgainOnlyWhenItMovedOrChanged) {
    Object& car = Build(R"(
children:
  camera: {Camera: {}}
  car: {position: [0, 0, 9], Moving: {}, MeshRenderer: {model: [{box: 1, color: "020000", glow: 1}]}}
)")
                      .Need("car");
    const auto positions = [this] {
        std::vector<Vec4> all;
        for (const Vertex& vertex : list.vertices)
            all.push_back(vertex.position);
        return all;
    };
    EXPECT_THAT(Draw(), ElementsAre(2));
    const std::vector<Vec4> standing = positions();
    EXPECT_THAT(Draw(), ElementsAre(2));
    // Nothing changed between the two builds, so the vertices must be exactly equal.
    EXPECT_EQ(positions(), standing);

    auto& renderer = car.Need<MeshRenderer>();
    Material dimmed;
    // Halves the red: 2 * 0.5 = 1, which Draw then reports in place of 2.
    dimmed.color = Color{0.5f, 1.0f, 1.0f};
    renderer.SetMaterial(&dimmed);
    EXPECT_THAT(Draw(), ElementsAre(1)) << "recoloured";
    car.SetLocalPosition({1.0f, 0.0f, 9.0f});
    Draw();
    EXPECT_NE(positions(), standing) << "moved";

    // A mesh that grows in place is lit again.
    const Mesh box = *renderer.GetMesh();
    Mesh grown = box;
    // The mesh is grown through this pointer later. The renderer itself is not told, so the list
    // has to look at the mesh to notice.
    renderer.SetMesh(&grown);
    Draw();
    const std::size_t before = list.vertices.size();
    grown.Append(box, glm::translate(Mat4(1.0f), Vec3(0.0f, 2.0f, 0.0f)));
    Draw();
    EXPECT_GT(list.vertices.size(), before);
}

TEST_F(DrawListTest, LaysOutTheInterfaceAgainOnlyWhenItChanged) {
    Object& root = Build(R"(
children:
  camera: {Camera: {}}
  canvas:
    layer: UI
    Canvas:
    children:
      panel: {size: 50, Image: {sprite: shadow, color: "010000"}}
      label: {size: 50, Text: {text: ab, color: "020000"}}
)");
    const auto positions = [this] {
        std::vector<Vec4> all;
        for (const Vertex& vertex : list.vertices)
            all.push_back(vertex.position);
        return all;
    };
    EXPECT_THAT(Draw(), ElementsAre(1, 2));
    const std::vector<Vec4> first = positions();
    const int pictures = atlas.asked;
    // One picture for the panel and one for each letter of "ab".
    EXPECT_EQ(pictures, 3);

    atlas.asked = 0;
    EXPECT_THAT(Draw(), ElementsAre(1, 2));
    EXPECT_EQ(positions(), first);
    // The atlas counts how often it is asked for a picture, so zero shows that the interface was
    // not laid out again.
    EXPECT_EQ(atlas.asked, 0) << "shown as it was";
    EXPECT_EQ(atlas.reused, pictures) << "its pictures stay in use";

    // Each change draws anew what it touches, and only that.
    struct Change {
        const char* what;
        std::function<void()> make;
        int asked;
    };
    Object& label = root.Need("canvas/label");
    // The counts depend on the order. The first change leaves three letters, so later changes to
    // the label ask for 3 as well, while the panel alone asks for 1. A new generation of the atlas
    // makes every picture stale: 1 + 3 = 4.
    const Change changes[] = {
        {"a label", [&] { label.Need<Text>().SetText("abc"); }, 3},
        {"a colour",
         [&] {
             // Written straight to the field and not through a setter, so the change has to be
             // noticed at the next Draw.
             root.Need("canvas/panel").Need<Image>().color = Color{0.0f, 1.0f, 0.0f};
         },
         1},
        {"a layout", [&] { label.Layout().sizeDelta = Vec2(60.0f); }, 3},
        {"a place",
         [&] {
             label.SetLocalPosition({5.0f, 0.0f, 0.0f});
         },
         3},
        {"the atlas's pictures", [&] { ++atlas.generation; }, 4},
    };
    for (const Change& change : changes) {
        change.make();
        atlas.asked = 0;
        Draw();
        EXPECT_EQ(atlas.asked, change.asked) << change.what;
        atlas.asked = 0;
        // A change is taken up once: the second Draw finds nothing new and asks for nothing.
        Draw();
        EXPECT_EQ(atlas.asked, 0) << change.what;
    }
}

TEST_F(DrawListTest, ProjectsAsTheCameraMeasuresWithTheLensWhereverItIsShifted) {
    Camera& camera = *Build("{position: [5, 40, 30], rotation: [48, 155, 0], Camera: {}}").Get<Camera>();
    // So small that any of its corners lies practically on the point, which lets the first vertex
    // stand for it.
    Build("{position: [12, 0, -4], SpriteRenderer: {size: 0.001}}");
    const Vec3 point(12.0f, 0.0f, -4.0f);
    const Vec2 halfScreen(375.0f, 667.0f);
    // Measured before the loop sets a shift, as the base for the expected displacement.
    const Vec2 unshifted(camera.WorldToScreen(point));
    for (const Vec2 shift : {Vec2(0.0f), Vec2(0.2f, -0.4f)}) {
        SCOPED_TRACE(fmt::format("shifted by {}, {}", shift.x, shift.y));
        camera.lensShift = shift;
        list.Build(atlas);
        ASSERT_FALSE(list.vertices.empty());
        const Vec4 drawn = list.vertices[0].position;
        // Dividing by w gives -1 to 1 across the screen. Adding 1 and multiplying by half the
        // screen turns that into pixels from 0 to 750 and 0 to 1334.
        const Vec2 pixel = (Vec2(drawn) / drawn.w + 1.0f) * halfScreen;

        const Vec3 measured = camera.WorldToScreen(point);
        EXPECT_LT(glm::distance(Vec2(measured), pixel), 0.1f);
        // The shift is counted in halves of the screen: 0.2 moves the picture 0.2 * 375 = 75
        // pixels sideways.
        EXPECT_LT(glm::distance(Vec2(measured), unshifted + shift * halfScreen), 0.1f);
        const Ray ray = camera.ScreenPointToRay(pixel);
        // The way back: a ray through that pixel, followed for the distance to the point, must end
        // there. This also needs its direction to have length 1.
        EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(point, ray.origin), point), 0.01f);
    }
}

TEST_F(DrawListTest, ReportsSpritesThatAreMalformed) {
    // In turn: no SVG at all, a tag that breaks off, a stroke-width that must not pass for a
    // width, a width of zero, and opposite borders of 5 + 5 that do not fit into 8.
    const char* const documents[] = {
        "garbage",
        R"(<svg width="8" height="8"><rect)",
        R"(<svg stroke-width="8" height="8"></svg>)",
        R"(<svg width="0" height="8"></svg>)",
        R"(<svg width="8" height="8" data-border="5 0 5 0"></svg>)",
    };
    for (const char* svg : documents) {
        assets.Write("bad.svg", svg);
        // The same name is used for each document, so a failed load must not keep the next one
        // from being tried and reported.
        EXPECT_EQ(engine->GetAssets().Get<Sprite>("bad"), nullptr) << svg;
        EXPECT_EQ(log.TakeErrors().size(), 1u) << svg;
    }
}

} // namespace
} // namespace lapfield
