#include "economy/level/GradeMgr.h"
#include "engine/core/Random.h"
#include "framework/pool/ObjectPool.h"
#include "platform/save/SqliteSave.h"
#include "playtest/SampleSaves.h"
#include "support/WorldTest.h"
#include "world/input/PlayerMgr.h"
#include "world/parking/ParkMgr.h"
#include "world/parking/TrafficLightMgr.h"
#include "world/passengers/HumanMgr.h"
#include "world/paths/PathItemView.h"
#include "world/paths/Spliner.h"

#include <gmock/gmock.h>

#include <map>

namespace lapfield {
namespace {

/// A speed level beyond the last for sale, which with a tap outruns the best upgrade under every bonus.
constexpr int BEYOND_TOP_SPEED = 90;

/// How near the centres of two cars may come while they queue into the car park: about a car's length.
constexpr float QUEUE_GAP = 5.0f;

/// Half the width and half the length of a car's body with its bumpers; the tyres stand out a little further.
constexpr float CAR_HALF_WIDTH = 1.45f;
constexpr float CAR_HALF_LENGTH = 3.05f;

/// The player levels at which a world's road widens, counted from the level that opens the world.
constexpr int LEVELS_PER_ROAD = 15;

/// The road level that a player level gives a world.
int RoadLevel(int grade, int worldID) {
    const int levelsIn = std::max(grade - WorldMgr::WORLD_LEVEL * worldID, 0);
    return 1 + std::min(levelsIn / LEVELS_PER_ROAD, 2);
}

/// The least distance of a car that drives into its place to another that is on its way, on the same level of the
/// road (a lap may cross itself on a bridge).
float NearestInQueue(int worldID) {
    float nearest = std::numeric_limits<float>::max();
    const auto isMoving = [](const CarInfo& car) { return car.IsOnLap() || car.CurCarState() == CarState::WaitPark; };
    const auto& cars = CarMgr::Instance().GetCarInfoList(worldID);
    for (auto first = cars.begin(); first != cars.end(); ++first) {
        for (auto second = std::next(first); second != cars.end(); ++second) {
            const CarInfo& one = **first;
            const CarInfo& other = **second;
            const bool isQueuing = one.CurCarState() == CarState::WaitPark || other.CurCarState() == CarState::WaitPark;
            if (!isQueuing || !isMoving(one) || !isMoving(other))
                continue;
            const Vec3 apart = one.Position() - other.Position();
            if (std::abs(apart.y) < 2.0f)
                nearest = std::min(nearest, glm::length(apart));
        }
    }
    return nearest;
}

/// Where a car's body stands on the ground, as its model is drawn: turned by its drift.
struct Footprint {
    Vec2 centre;
    Vec2 side;
    Vec2 nose;
};

Footprint FootprintOf(const CarInfo& car) {
    const Splining::Pose pose = car.GetPose();
    const Quat body = pose.rotation * FromEuler({0.0f, car.Drift().Angle(), 0.0f});
    const Vec3 side = body * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 nose = body * Vec3(0.0f, 0.0f, 1.0f);
    return {
        {pose.position.x, pose.position.z}, glm::normalize(Vec2(side.x, side.z)), glm::normalize(Vec2(nose.x, nose.z))};
}

/// The gap between two bodies along the axis that parts them best; below zero, they overlap by at least as much.
float Clearance(const Footprint& one, const Footprint& other) {
    const auto reach = [](const Footprint& car, Vec2 axis) {
        return CAR_HALF_WIDTH * std::abs(glm::dot(car.side, axis)) +
               CAR_HALF_LENGTH * std::abs(glm::dot(car.nose, axis));
    };
    float clearance = std::numeric_limits<float>::lowest();
    for (const Vec2 axis : {one.side, one.nose, other.side, other.nose}) {
        const float apart = std::abs(glm::dot(other.centre - one.centre, axis));
        clearance = std::max(clearance, apart - reach(one, axis) - reach(other, axis));
    }
    return clearance;
}

/// The least clearance between two cars of a world that are on their lap, on the same level of the road.
float LeastClearanceOnTheLap(int worldID) {
    float least = std::numeric_limits<float>::max();
    const auto& cars = CarMgr::Instance().GetCarInfoList(worldID);
    for (auto first = cars.begin(); first != cars.end(); ++first) {
        for (auto second = std::next(first); second != cars.end(); ++second) {
            const CarInfo& one = **first;
            const CarInfo& other = **second;
            if (one.IsOnLap() && other.IsOnLap() && std::abs(one.Position().y - other.Position().y) < 2.0f)
                least = std::min(least, Clearance(FootprintOf(one), FootprintOf(other)));
        }
    }
    return least;
}

/// Follows every car from step to step, and fails the test when a rule of the traffic is broken.
class Inspector : public Tracked {
public:
    Inspector() {
        Send::RegisterMsg<SendType::AddEarn>({this, &Inspector::OnPaid});
        Send::RegisterMsg<SendType::ClearCarInfo>({this, &Inspector::OnParked});
    }

    void Check() {
        for (const int worldID : WorldMgr::Instance().GetUnlockWorldIndexList()) {
            CheckPlaces(worldID);
            CheckCars(worldID);
            CheckPassengers(worldID);
            ASSERT_LT(Time::Now() - lastLap_[worldID], 60.0) << "world " << worldID << " has stalled";
        }
    }

    int laps = 0;

private:
    struct Seen {
        CarState state = CarState::WaitMove;
        int payments = 0;
    };

    static void CheckPlaces(int worldID) {
        int open = 0;
        for (const ParkInfo& place : ParkMgr::Instance().GetParkList(worldID)) {
            open += place.State() != ParkState::Lock;
            ASSERT_EQ(place.State() == ParkState::InUse, place.CurCarInfo() != nullptr);
            ASSERT_TRUE(!place.CurCarInfo() || place.CurCarInfo()->CurParkInfo() == &place);
        }
        ASSERT_EQ(open, CarMgr::Instance().GetCarCount(worldID));
    }

    void CheckCars(int worldID) {
        for (const auto& car : CarMgr::Instance().GetCarInfoList(worldID)) {
            const CarState state = car->CurCarState();
            const CarState before = std::exchange(seen_[car.get()].state, state);
            ASSERT_TRUE(state != CarState::Drive || before == CarState::Drive || before == CarState::WaitMove);
            const bool needsPlace = state == CarState::WaitMove || state == CarState::WaitPark;
            ASSERT_EQ(needsPlace, car->CurParkInfo() && car->CurParkInfo()->CurCarInfo() == car.get());
        }
    }

    static void CheckPassengers(int worldID) {
        const HumanMgr& humans = HumanMgr::Instance();
        const auto count = [&](HumanState state) {
            return std::ranges::count(humans.GetInfoList(worldID), state, &HumanInfo::State);
        };
        ASSERT_EQ(count(HumanState::WaitDrive), humans.GetWaitHuamnCount(worldID));
        ASSERT_EQ(count(HumanState::WaitOuter), std::ssize(CarMgr::Instance().GetDriveCarInfoList(worldID)));
        ASSERT_LE(humans.GetWaitHuamnCount(worldID), humans.GetMaxHumanCount(worldID));
        ASSERT_LE(humans.EnterHumanCount(worldID), humans.GetQueueCount(worldID));
    }

    void OnPaid(CarInfo* car) { ++seen_[car].payments; }

    void OnParked(CarInfo* car) {
        EXPECT_EQ(std::exchange(seen_[car].payments, 0), 1);
        lastLap_[car->WorldID()] = Time::Now();
        ++laps;
    }

    std::map<const CarInfo*, Seen> seen_;
    PerWorld<double> lastLap_{};
};

class TrafficTest : public WorldTest {
protected:
    /// Plays on under inspection, and lets `meddle` act before every step.
    int InspectedLaps(int seconds, const std::function<void()>& meddle) {
        Inspector inspector;
        for (int step = 0; step < seconds * Time::STEPS_PER_SECOND && !HasFailure(); ++step) {
            meddle();
            Step();
            inspector.Check();
        }
        return inspector.laps;
    }

    static bool AboutEvery(float seconds) { return Random::Value() < Time::DELTA / seconds; }

    /// A straight path of 300 units, with markers given as anchors in between.
    Splining::Spliner& StraightPath(std::string_view anchors) {
        const std::string name = fmt::format("Path{}", pathCount_++);
        assets.Write("Templates/Test/" + name + ".yaml",
                     fmt::format("Spliner: {{path: [[0, 0], {}, [0, 300]]}}", anchors));
        return ObjectPool::Instance().Get("Test", name, false)->Need<Splining::Spliner>();
    }

    /// Waits for the first car to begin a lap, which the test then drives by hand.
    CarInfo& StartLapOn(Splining::Spliner& path) {
        EXPECT_TRUE(WaitUntil([] { return !Car().IsOnLap(); }));
        Car().SetCurSpliner(path);
        EXPECT_TRUE(WaitUntil([] { return Car().IsOnLap(); }));
        return Car();
    }

    static void DriveTo(CarInfo& car, float progress, float speed = 1.0f) {
        while (car.IsOnLap() && car.GetMoveProgress() < progress)
            car.Update(speed);
    }

private:
    int pathCount_ = 0;
};

TEST_F(TrafficTest, EightWorldsKeepTheRulesThroughPurchasesTapsSwitchesAndNewRoads) {
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        const bool isSlow = worldID == 3;
        SeedWorld(worldID, {.cars = 3 + 2 * worldID, .speed = isSlow ? 0 : BEYOND_TOP_SPEED - worldID, .waiting = 20});
    }
    Start();
    const int laps = InspectedLaps(240, [this] {
        const BottomDatas upgrades = BottomDataMgr::Instance().GetCurDatas();
        if (AboutEvery(3.0f))
            Buy(*upgrades.carData);
        if (AboutEvery(20.0f))
            upgrades.carData->RewardSuperUpgrade();
        if (AboutEvery(2.0f))
            Tap(Random::Value(), 0.7f);
        if (AboutEvery(6.0f))
            World(Random::Range(0, WORLD_COUNT)).TryChoose();
        if (AboutEvery(0.5f))
            GradeMgr::Instance().SetCurGrade(GradeMgr::Instance().CurGrade() + 1);
        if (AboutEvery(0.5f))
            Send::SendMsg<SendType::UnlockSpeed>(Random::Range(0, WORLD_COUNT));
    });
    EXPECT_GT(laps, 3000);
}

TEST_F(TrafficTest, AFullCarParkKeepsTheRulesWhenCarsAreSentOutWhileMovingUp) {
    SeedWorld(0, {.cars = 24, .speed = 30, .waiting = 20});
    Start();
    Heard<SendType::DriveCars, int, int> batches;
    const int laps = InspectedLaps(120, [&] {
        PlayerMgr::Instance().AutoRunData();
        // Every few steps the parked cars are let move up, so some are sent out while they roll.
        if (AboutEvery(0.1f))
            Send::SendMsg<SendType::CanSupplementCar>(0);
    });
    EXPECT_GT(laps, 150);
    EXPECT_GE(std::get<1>(std::ranges::max(batches.posts)), 20);
}

TEST_F(TrafficTest, FullFleetsKeepTheirDistanceOnTheLapAndIntoTheCarParkAtEveryRoadLevelWhileThePlayerTaps) {
    // Every world is open and full at once, so their batches often leave together. The first player level has every
    // road at its first level; at each later one, one world has its second and the worlds before it their third. The
    // player taps for speed now and then, which changes it while cars wait for their passengers.
    std::vector<int> grades{1};
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
        grades.push_back(WorldMgr::WORLD_LEVEL * worldID + LEVELS_PER_ROAD);
    grades.push_back(WorldMgr::WORLD_LEVEL * (WORLD_COUNT - 1) + 2 * LEVELS_PER_ROAD);
    for (const int grade : grades) {
        SCOPED_TRACE(fmt::format("player level {}", grade));
        StoredValues save = EverythingBought();
        save.erase("SUPER_MANAGER_TIME"); // It would raise the level, and with it the roads.
        save["Grade"] = grade;
        for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
            save[fmt::format("Road{}", worldID)] = RoadLevel(grade, worldID);
        if (IsRunning())
            Quit();
        SqliteSave(data.Path()).Commit({.deleteAllFirst = true, .values = std::move(save)});
        Start();
        PerWorld<float> nearest;
        nearest.fill(std::numeric_limits<float>::max());
        PerWorld<float> onTheLap = nearest;
        for (int step = 0; step < 180 * Time::STEPS_PER_SECOND; ++step) {
            if (AboutEvery(0.7f))
                Tap(0.8f, 0.6f);
            Step();
            for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
                nearest[worldID] = std::min(nearest[worldID], NearestInQueue(worldID));
                onTheLap[worldID] = std::min(onTheLap[worldID], LeastClearanceOnTheLap(worldID));
            }
        }
        for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
            SCOPED_TRACE(fmt::format("world {} at road level {}", worldID, RoadLevel(grade, worldID)));
            EXPECT_GE(nearest[worldID], QUEUE_GAP);
            EXPECT_GT(onTheLap[worldID], 0.0f);
        }
    }
}

TEST_F(TrafficTest, ACarDrivingIntoItsPlaceIsPassedOver) {
    SeedWorld(0, {.cars = 2});
    Start();
    ASSERT_TRUE(WaitUntil([] { return Car(0).CurCarState() == CarState::WaitPark; }));
    ASSERT_EQ(Car(0).CurParkInfo()->ParkIndex(), 0);
    Send::SendMsg<SendType::DriveCars>(0, 1);
    EXPECT_EQ(Car(0).CurCarState(), CarState::WaitPark);
    EXPECT_EQ(Car(1).CurCarState(), CarState::Drive);
}

TEST_F(TrafficTest, ADepartureThatFindsNoCarParkedIsLoggedOnceWhileItWaitsForOne) {
    SeedWorld(0, {.cars = 1});
    Start();
    ASSERT_TRUE(WaitUntil([] { return Car(0).IsOnLap(); }));
    Heard<SendType::HumanDrive> boarded;
    Send::SendMsg<SendType::DriveCars>(0, 1);
    ASSERT_TRUE(WaitUntil([&] { return boarded.Count() > 0; }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("DriveCar is fail!"));
}

TEST_F(TrafficTest, EveryShippedLapPaysOnceAtItsGateAtEverySpeed) {
    SeedWorld(0, {.speed = 1000}); // Gets the car back to the start quickly.
    Start();
    int checked = 0;
    for (const PathItemView* level : ObjectPool::Instance().PoolTrans().GetInChildren<PathItemView>()) {
        for (Splining::Spliner* path : level->CarPathList()) {
            SCOPED_TRACE(path->Owner().Path());
            const auto markers = path->MarkersBetween(0.0f, 1.0f);
            const auto kind = [](const Splining::MarkerMeeting& marker) { return marker.data.x; };
            ASSERT_EQ(std::ranges::count(markers, MarkerKind::REWARD_POINT, kind), 1);
            const float gate = std::ranges::find(markers, MarkerKind::REWARD_POINT, kind)->t;
            for (const float speed : {0.75f, 7.5f, 17.0f}) {
                CarInfo& car = StartLapOn(*path);
                Heard<SendType::AddEarn> paid;
                DriveTo(car, gate + 0.001f, speed);
                EXPECT_EQ(paid.Count(), 1);
                DriveTo(car, 1.0f, speed);
                EXPECT_EQ(paid.Count(), 1);
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 3 * WORLD_COUNT);
}

TEST_F(TrafficTest, ALapPaysOnceWhenItsPathIsSwappedOnTheWay) {
    Start();
    Splining::Spliner& early = StraightPath("{at: [0, 60], marker: 101}");
    Splining::Spliner& late = StraightPath("{at: [0, 240], marker: 101}");
    for (const auto& [from, to] : {std::pair(&early, &late), std::pair(&late, &early)}) {
        CarInfo& car = StartLapOn(*from);
        Heard<SendType::AddEarn> paid;
        DriveTo(car, 0.5f);
        car.SetCurSpliner(*to);
        EXPECT_NEAR(car.Position().z, 150.0f, 1.0f);
        DriveTo(car, 1.0f);
        EXPECT_EQ(paid.Count(), 1);
    }
}

TEST_F(TrafficTest, MarkersSetTheCarsSpeedAndDrift) {
    Start();
    CarInfo& car = StartLapOn(StraightPath("{at: [0, 30], marker: 104}, {at: [0, 60], marker: 101}, "
                                           "{at: [0, 90], marker: -0.5}, {at: [0, 150], marker: 0}"));
    struct Stage {
        float progress;
        float speed;
        float angle;
        CarState state;
    };
    for (const Stage& stage : {Stage{0.15f, 1.5f, 0.0f, CarState::Move}, Stage{0.25f, 1.0f, 0.0f, CarState::Move},
                               Stage{0.45f, 0.75f, -20.0f, CarState::Drift}, Stage{0.6f, 1.0f, 0.0f, CarState::Move}}) {
        SCOPED_TRACE(stage.progress);
        DriveTo(car, stage.progress);
        EXPECT_FLOAT_EQ(car.GetCarSpeed(), stage.speed);
        EXPECT_FLOAT_EQ(car.Drift().Angle(), stage.angle);
        EXPECT_EQ(car.CurCarState(), stage.state);
    }

    // Two speed-seconds of cube are two fifteenths of the lap.
    car.AddSpeedCube(true);
    DriveTo(car, 0.72f);
    EXPECT_FLOAT_EQ(car.GetCarSpeed(), 1.5f);
    DriveTo(car, 0.74f);
    EXPECT_FLOAT_EQ(car.GetCarSpeed(), 1.0f);
}

TEST_F(TrafficTest, ABatchLeavesAtTheWorldsPaceOnGreenAndTheRestMoveUpOnRed) {
    SeedWorld(0, {.cars = 14, .speed = 20});
    Start();
    Heard<SendType::HumanDrive> boarded;
    Heard<SendType::DriveChange> finished;
    Heard<SendType::CanSupplementCar> turnedRed;
    ASSERT_TRUE(WaitUntil([&] { return boarded.Count() == 1; }));
    Send::SendMsg<SendType::DriveCars>(0, 2);
    ASSERT_TRUE(WaitUntil([&] { return finished.Count() == 1; }));

    ASSERT_EQ(boarded.Count(), 3);
    EXPECT_EQ(boarded.frames[2] - boarded.frames[1], 20); // 0.65 s at speed ratio 2.
    EXPECT_EQ(finished.frames[0] - boarded.frames[2], 1);
    EXPECT_TRUE(TrafficLightMgr::Instance().IsOpen());

    Wait(3.0);
    EXPECT_FALSE(TrafficLightMgr::Instance().IsOpen());
    EXPECT_EQ(turnedRed.Count(), 1);
    for (const auto& [car, place] : {std::pair(6, 0), {12, 6}, {8, 2}, {9, 9}}) {
        EXPECT_EQ(Car(car).CurParkInfo()->ParkIndex(), place);
        EXPECT_EQ(Car(car).Position(), Car(car).CurParkInfo()->ParkPos());
    }
}

TEST_F(TrafficTest, ACarBoughtWhileAnotherIsParkingArrivesSeeThrough) {
    Start();
    ASSERT_TRUE(WaitUntil([] { return Car(0).CurCarState() == CarState::WaitPark; }));
    Buy(*BottomDataMgr::Instance().GetCurDatas().carData);
    Step(2);
    EXPECT_TRUE(Car(1).IsTransparent());
    EXPECT_EQ(AllShown("CarViewRoot/Car(Clone)").size(), 2u);
    EXPECT_TRUE(IsShown("Car(Clone)/spawnAnim"));
    EXPECT_EQ(Text("txtCar"), "2/24");

    ASSERT_TRUE(WaitUntil([] { return Car(0).CurCarState() == CarState::WaitMove; }));
    EXPECT_FALSE(Car(1).IsTransparent());
    Wait(1.0);
    EXPECT_FALSE(IsShown("Car(Clone)/spawnAnim"));
}

TEST_F(TrafficTest, OnlyTheWorldOnScreenHasModelsTrailsAndFigures) {
    SeedWorld(0, {.cars = 5, .waiting = 5});
    SeedWorld(1, {.cars = 2});
    Start();
    ASSERT_TRUE(WaitUntil([this] { return IsShown("Pool/Trail(Clone)"); }));
    Tap(0.9f, 0.6f);
    Step();
    EXPECT_EQ(AllShown("ClickTrail(Clone)").size(), 5u);

    Wait(2.1);
    World(1).TryChoose();
    EXPECT_EQ(AllShown("CarViewRoot/Car(Clone)").size(), 2u);
    EXPECT_FALSE(IsShown("Pool/Trail(Clone)"));
    EXPECT_FALSE(IsShown("ClickTrail(Clone)"));

    Wait(60.0);
    EXPECT_EQ(std::ssize(AllShown("people")),
              std::ranges::count_if(HumanMgr::Instance().GetInfoList(1), &HumanInfo::IsOnFoot));
}

} // namespace
} // namespace lapfield
