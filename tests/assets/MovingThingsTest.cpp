/*
 * Builds the cars, passengers and effects from their templates and holds them to limits. Cars and
 * figures have a triangle budget, cars must fit their parking place, and effects must have run out
 * of particles by the time the pool hides them. Sizes are taken from mesh bounds, brought into the
 * space of the object being measured.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/models/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ParticleMgr.h"
#include "support/EngineTest.h"

namespace lapfield {
namespace {

using MovingThingsTest = EngineTest;

int Triangles(Object& object) {
    int count = 0;
    for (MeshRenderer* renderer : object.GetInChildren<MeshRenderer>())
        count += renderer->TriangleCount();
    return count;
}

// A frame must hold 24 cars and 48 passengers besides its world. Models are built lazily, so this also finds their
// faults.
TEST_F(MovingThingsTest, EveryCarAndFigureBuildsWithinItsShareOfAFrame) {
    Object& car = Build("include: Templates/Car/Car");
    for (const auto& [path, count] : {std::pair{"Car/noraml", 6}, {"Car/skin", 24}}) {
        ASSERT_EQ(car.Need(path).ChildCount(), count);
        for (Object* look : car.Need(path).Children()) {
            // Zero is a failure too, as it means an empty model. At the limits, 24 cars of 330 and
            // 48 passengers of 130 come to 7920 + 6240 = 14160 triangles.
            const int triangles = Triangles(look->Child(0));
            EXPECT_TRUE(triangles > 0 && triangles <= 330) << look->Name() << " has " << triangles;
        }
    }
    // Both extras can be on a car together, so they share one budget.
    EXPECT_LE(Triangles(car.Need("Vip")) + Triangles(car.Need("Car/Nitro")), 330);
    for (const int kind : {0, 1, 2})
        EXPECT_LE(Triangles(Build(fmt::format("include: Templates/Human/Human{}", kind))), 130) << kind;
    EXPECT_GT(Triangles(Build("include: Templates/Human/Saboteur")), 0);
}

// The ground under a car, in the car's own space.
Rect Footprint(Object& car) {
    // Starts inside out, so the first point sets both corners. An object without triangles keeps
    // these values and then fails the check against its place.
    Rect footprint{Vec2(1e9f), Vec2(-1e9f)};
    const Mat4 toCar = glm::inverse(car.WorldMatrix());
    for (MeshRenderer* renderer : car.GetInChildren<MeshRenderer>()) {
        const Mesh* mesh = renderer->GetMesh();
        if (!mesh || mesh->Triangles().empty())
            continue;
        // Takes each part to the world and back into the car's space, so where the car stands and
        // which way it faces do not matter.
        const Mat4 matrix = toCar * renderer->Owner().WorldMatrix();
        // The four corners of the box seen from above. They are moved first and compared
        // afterwards, because a turned part has its extremes at other corners. Height can be left
        // out as long as parts turn only about the vertical axis.
        for (const Vec3 corner :
             {mesh->Min(), mesh->Max(), Vec3(mesh->Min().x, 0, mesh->Max().z), Vec3(mesh->Max().x, 0, mesh->Min().z)}) {
            const Vec3 point(matrix * Vec4(corner, 1.0f));
            footprint.min = glm::min(footprint.min, Vec2(point.x, point.z));
            footprint.max = glm::max(footprint.max, Vec2(point.x, point.z));
        }
    }
    return footprint;
}

// Places are 4 by 8, one after the other. The paint of a place frames each ordinary car with room at both ends, and no
// car, the skins included, reaches into the next place.
TEST_F(MovingThingsTest, EveryCarStandsWithinItsParkingPlace) {
    struct Looks {
        const char* path;
        Rect inside;
        float roomAhead;
    };
    const Rect lines = Footprint(Build("include: Templates/Env/Park"));
    // Ordinary cars stay 0.22 inside the paint on each side and leave another 0.4 in front: with
    // paint up to 3.9, the limit is 3.68 and the nose may reach 3.28. Skins may use the whole
    // place.
    const Looks looks[] = {{"Car/noraml", {lines.min + 0.22f, lines.max - 0.22f}, 0.4f},
                           {"Car/skin", {{-2.0f, -4.0f}, {2.0f, 4.0f}}, 0.0f}};
    Object& car = Build("include: Templates/Car/Car");
    for (const auto& [path, inside, roomAhead] : looks) {
        for (Object* look : car.Need(path).Children()) {
            look->SetActive(true);
            const Rect footprint = Footprint(*look);
            EXPECT_TRUE(inside.Contains(footprint.min) && inside.Contains(footprint.max)) << look->Name();
            EXPECT_GE(inside.max.y - footprint.max.y, roomAhead) << look->Name();
        }
    }
}

TEST_F(MovingThingsTest, EveryEffectShowsAtOnceAndIsOverBeforeThePoolTakesItBack) {
    ObjectPool::Instance().Init();
    // Runs on until a value has no name, so an effect added at the end of the enum is tested
    // without a change here. The values must follow each other without gaps.
    for (auto type = ParticleType::autoClick; !EnumName(type).empty();
         type = ParticleType{static_cast<int>(type) + 1}) {
        Object* effect = ParticleMgr::Instance().CreateParticle(type, Vec3(0.0f));
        ASSERT_TRUE(effect) << EnumName(type);
        const auto particles = [effect] {
            int count = 0;
            for (const ParticleSystem* system : effect->GetInChildren<ParticleSystem>())
                count += system->ParticleCount();
            return count;
        };
        Step();
        EXPECT_GT(particles(), 0) << EnumName(type);
        int left = 0;
        // Counts before each step, so that left ends up with the particles alive just before the
        // effect was hidden. The limit of 300 steps ends the loop for an effect that never goes
        // away.
        for (int steps = 0; steps < 300 && effect->IsShown(); ++steps) {
            left = particles();
            Step();
        }
        EXPECT_FALSE(effect->IsShown()) << EnumName(type);
        EXPECT_EQ(left, 0) << EnumName(type);
    }
}

} // namespace
} // namespace lapfield
