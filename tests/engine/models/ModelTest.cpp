/*
 * Builds meshes from model descriptions, written inline or as files of the fake assets, and checks
 * their geometry through volume, triangle count, farthest corner and colour. MeshOf turns a list
 * of parts into the mesh of a new renderer, and most tests compare just that mesh. The later tests
 * hand it faulty or runaway models, which must still yield a bounded mesh along with logged
 * errors.
 */
#include "engine/models/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

class ModelTest : public EngineTest {
protected:
    const Mesh& MeshOf(const std::string& parts, const std::string& moreFields = "") {
        // With no further fields the map ends in a comma, which YAML allows.
        return *Build("MeshRenderer: {model: [" + parts + "], " + moreFields + "}").Need<MeshRenderer>().GetMesh();
    }

    /// Right only for a closed mesh whose fronts all face outwards; an open base on y = 0 adds nothing.
    static float VolumeOf(const Mesh& mesh) {
        float volume = 0.0f;
        for (const Triangle& triangle : mesh.Triangles()) {
            const auto& [a, b, c] = triangle.corners;
            // The signed volume of the tetrahedron between the triangle and the origin. Faces
            // looking away from the origin add and those looking towards it subtract, so a face
            // turned the wrong way spoils the sum.
            volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6.0f;
        }
        return volume;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Mirroring in x and z makes four boxes, 4 * 24 = 96. Four sides of radius 1 enclose a square
    // of area 2, so the cylinder holds 2 * 3 = 6 and the cone a third of it. Both outlines are an
    // L of area 5, and 5 * 2 = 10. The beam is 5 long, as 3 and 4 are the legs, and 2 by 2 thick.
    // The ribbon has three dashes of 2 * 2 * 1 on each of two sides, 24 in all.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [2, 3, 4]}", 24.0f},
        {"{box: [2, 3, 4], turn: [90, 0, 0], at: [5, 5, 5], mirror: xz}", 96.0f},
        {"{wedge: [2, 3, 4]}", 12.0f},
        {"{roof: [2, 3, 4]}", 12.0f},
        {"{cylinder: [1, 3], sides: 4}", 6.0f},
        {"{cone: [1, 3], sides: 4}", 2.0f},
        {"{sphere: 1, sides: 64}", 4.18f},
        {"{extrude: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], height: 2}", 10.0f},
        {"{profile: [[0, 3], [1, 3], [1, 1], [3, 1], [3, 0], [0, 0]], width: 2}", 10.0f},
        {"{beam: [[1, 1, 1], [4, 5, 1]], width: 2}", 20.0f},
        {"{ribbon: [[0, 0], [0, 10]], width: 2, height: 1, dash: [2, 2], offset: 3, both: true}", 24.0f},
    };
    for (const auto& [part, volume] : volumes)
        EXPECT_NEAR(VolumeOf(MeshOf(part)), volume, 0.02f) << part;
}

TEST_F(ModelTest, RepeatsPlaceTheirCopies) {
    struct Case {
        std::string repeat;
        std::size_t copies;
        Vec3 farCorner;
    };
    // The rect reaches 1 from its middle. The row is centred on its place, so x ends at 10 + 4 + 1
    // = 15, while its height climbs from 0 to 2. In the ring, the second place scales by 2, so it
    // reaches 20 + 2 * (5 + 1) = 32. A path of 30 has four stops at every 10, doubled by both
    // sides to 8. The marker picks the single point that carries it, at 12 + 1 = 13.
    const Case cases[] = {
        {"row: [3, 4, 1], at: [10, 20]", 3, {15, 2, 21}},
        {"grid: [2, 3, 10, 10]", 6, {6, 0, 11}},
        {"ring: [4, 5], each: [[0, 0], [20, 0, 90, 2]]", 8, {32, 0, 12}},
        {"along: {path: [[0, 0], [0, 30]], every: 10, offset: 4, both: true}", 8, {5, 0, 31}},
        {"along: {path: [[0, 0], {at: [0, 12], marker: [102, 1]}, [0, 30]], marker: [102, 1]}", 1, {1, 0, 13}},
    };
    for (const auto& [repeat, copies, farCorner] : cases) {
        const Mesh& mesh = MeshOf("{rect: 2, " + repeat + "}");
        EXPECT_EQ(mesh.Triangles().size(), 2 * copies) << repeat;
        EXPECT_LT(glm::distance(mesh.Max(), farCorner), 0.01f) << repeat;
    }
    // Middles must stay out of the part beyond x = 20, and half a rect adds 1.
    EXPECT_LT(MeshOf("{rect: 2, scatter: {count: 20, area: [0, 0, 50, 50], avoid: [[20, 0, 50, 50]]}}").Max().x, 21.0f);
}

TEST_F(ModelTest, WhoeverUsesAModelHasTheLastWordOnItsPalette) {
    assets.Write("Models/Hut.yaml", "{palette: {wall: FF0000, size: 2}, parts: [{rect: $size*2+1, color: wall}]}");
    assets.Write("Models/Town.yaml", "{palette: {wall: 00FF00}, hut: [Models/Hut]}");
    const auto colorOf = [](const Mesh& mesh) { return mesh.Triangles().at(0).corners[0].color; };
    EXPECT_EQ(colorOf(MeshOf("Models/Hut")), (Color{1, 0, 0}));
    // The town's palette overrides the one inside the hut it includes, so red turns green.
    EXPECT_EQ(colorOf(MeshOf("Models/Town#hut")), (Color{0, 1, 0}));

    Object& town = Build("{Palette: {sky: 0000FF, size: 4}, children: {hut: {MeshRenderer: "
                         "{model: Models/Town#hut, palette: {wall: sky}}}}}");
    const Mesh& hut = *town.Need<MeshRenderer>("hut").GetMesh();
    // The renderer's own palette comes last and may name a colour of the Palette component above
    // it: wall becomes sky, which is blue.
    EXPECT_EQ(colorOf(hut), (Color{0, 0, 1}));
    // The size of 4 from the scene replaces the hut's 2: 4 * 2 + 1 = 9, and half of that is 4.5.
    EXPECT_EQ(hut.Max().x, 4.5f);
}

TEST_F(ModelTest, DropsFacesThatCannotBeSeen) {
    // Ten instead of twelve triangles, as the underside is left out. Seen from the given points,
    // the back and the left side go too, which leaves three faces.
    EXPECT_EQ(MeshOf("{box: 1}").Triangles().size(), 10U);
    EXPECT_EQ(MeshOf("{box: 1}", "seenFrom: [[0, 9, 9], [9, 9, 9]]").Triangles().size(), 6U);
}

TEST_F(ModelTest, ReportsFaultsByLineAndKeepsTheRest) {
    assets.Write("Models/Bad.yaml", "parts:\n  - {box: 1, colour: FF0000}\n  - {box: 1, color: mauve}\n  - loop\n"
                                    "loop: [loop]\n");
    // Both boxes survive with 10 triangles each, since a bad field or colour costs just itself.
    // The part that contains itself adds nothing.
    EXPECT_EQ(MeshOf("Models/Bad").Triangles().size(), 20U);
    using testing::HasSubstr;
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(HasSubstr("Bad.yaml:2"), HasSubstr("Bad.yaml:3"), HasSubstr("uses itself")));
}

TEST_F(ModelTest, ASlipCannotMakeBuildingEndless) {
    assets.Write("Models/Twice.yaml", "{parts: [{box: 1}, Models/Twice, Models/Twice]}");
    // The first would double at every level. The second asks for 1000 * 1000 * 1000 copies of one
    // part. The third spreads the same product over nested models, where no single part repeats
    // more than 1000 times, so it is caught by the size of the whole.
    const std::pair<const char*, const char*> slips[] = {
        {"Models/Twice", "uses itself"},
        {"{box: 1, row: [1000, 1], grid: [1000, 1, 1, 1], ring: [1000, 1]}", "too many copies"},
        {"{parts: [{parts: [{box: 1, row: [1000, 1]}], row: [1000, 1]}], row: [1000, 1]}", "too large"},
    };
    for (const auto& [model, error] : slips) {
        EXPECT_LE(MeshOf(model).Triangles().size(), 10'000U) << model;
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(error))) << model;
    }
    // Dashes and gaps of 1 along 1e9 would make half a billion pieces.
    EXPECT_LE(MeshOf("{ribbon: [[0, 0], [0, 1e9]], dash: [1, 1]}").Triangles().size(), 10'000U);
}

} // namespace
} // namespace lapfield
