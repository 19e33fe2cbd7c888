// A fixture for scenarios of the whole game, played by the playtest driver in a fresh data folder, in UTC.
// Set `config` and the stored values, call Start, and then use the driver's commands or the managers themselves.
// The tutorial is a fixed one, with a step for each car up to 13, so that tuning the game breaks no scenario.
// A command that fails ends the test, and an error in the log that the test did not take fails it.
#pragma once

#include "engine/device/EventSink.h"
#include "engine/scene/Object.h"
#include "framework/numbers/BigNumber.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace lapfield {

class PlayTest : public testing::Test, public Driver {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Writes to the save, while the game is not running.
    void Seed(StoredValues values);

    /// Stores a big number: `mantissa` times 1000 to the power of `units`.
    void SeedNumber(const std::string& key, double mantissa, int units = 0);
    void SeedGold(double mantissa, int units = 0) { SeedNumber("CURRENT_NAME", mantissa, units); }
    void SeedDiamonds(double mantissa, int units = 0) { SeedNumber("SUPER_NAME", mantissa, units); }

    /// What the next start fetches in place of the shipped document. The first gives the members of "DefaultValues".
    void SetRemoteValues(std::string_view members);
    void SetRemoteDocument(std::string_view document);

    /// Steps until the condition holds. False if it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double maxSeconds = 60.0);

    [[nodiscard]] bool IsOpen(std::string_view window);
    static void OpenHud();
    static void CloseHud();

    /// Reading a balance this way leaves the form in which it is shown alone.
    [[nodiscard]] static double Gold();
    [[nodiscard]] static double Diamonds();
    static void SetGold(const BigNumber& gold);

    /// Nothing for a key that is missing or of another type.
    [[nodiscard]] std::optional<std::int64_t> StoredInt(std::string_view key);
    [[nodiscard]] std::optional<double> StoredFloat(std::string_view key);
    [[nodiscard]] std::optional<std::string> StoredText(std::string_view key);

    /// The events written to the event file so far, in all runs: those of one name, or all.
    [[nodiscard]] std::vector<ReportedEvent> Events(std::string_view name = "") const;

    LogWatch log;
    TempFolder data;
    TempFolder assets; ///< A file written here hides the shipped one of its name.
};

} // namespace lapfield
