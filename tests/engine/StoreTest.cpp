/*
 * Drives the store through a running engine and looks at its effect on the fake device's saved
 * map. Values reach that map after engine time passes or an app event is sent, and values planted
 * in it are read back after Restart.
 */
#include "engine/Store.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using StoreTest = EngineTest;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(StoreTest, ChangesReachTheSaveWithinASecondAndAtOnceOnAPause) {
    engine->GetStore().Set("a", 1);
    Wait(1.0f);
    EXPECT_EQ(device.saved.at("a"), StoredValue(1));

    engine->GetStore().Set("a", "two");
    engine->Notify(AppEvent::Pause);
    EXPECT_EQ(device.saved.at("a"), StoredValue("two"));
}

TEST_F(StoreTest, AValueOfTheWrongTypeOrSizeIsLoggedAndGivesTheDefault) {
    device.saved = {{"text", "7"}, {"huge", std::int64_t{1} << 40}, {"vast", 1e300}, {"whole", 3}};
    Restart();
    const Store& store = engine->GetStore();
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetInt("huge", 5), 5);
    EXPECT_EQ(store.GetFloat("vast", 5.0f), 5.0f);
    EXPECT_EQ(store.GetString("whole", "x"), "x");
    // One error for each of the four reads above: 1 << 40 does not fit a 32-bit int, and 1e300 is
    // far beyond the largest float, about 3.4e38.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
    EXPECT_EQ(store.GetFloat("whole", 5.0f), 3.0f);
}

TEST_F(StoreTest, NothingIsWrittenAfterAWipe) {
    engine->GetStore().Set("old", 1);
    Wait(1.0f);
    // No time passes before the wipe, so this value is still waiting to be saved when the store is
    // sealed.
    engine->GetStore().Set("pending", 1);
    engine->GetStore().WipeAndSeal();
    engine->GetStore().Set("late", 1);
    engine->Notify(AppEvent::Quit);
    EXPECT_THAT(device.saved, IsEmpty());
}

} // namespace
} // namespace lapfield
