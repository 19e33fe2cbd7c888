// Saves, remote documents and assets that are as wrong as they can be. Errors may be logged; the game must go on.
#include "economy/level/GradeMgr.h"
#include "framework/windows/WindowMgr.h"
#include "platform/GameFolders.h"
#include "platform/save/SqliteSave.h"
#include "playtest/SampleSaves.h"
#include "support/Heard.h"
#include "support/Monkey.h"
#include "support/SavedValues.h"
#include "support/WorldTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace lapfield {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Sorted paths from the asset folder, of the files in and below one of its folders.
std::set<std::string> ShippedFiles(const std::string& folder) {
    // The order of the set is what lets several tests split a folder by position without missing a
    // file or playing it twice.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(FindAssetFolder()) / folder)) {
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(FindAssetFolder()));
    }
    return files;
}

// Starts the game from a given save and lets a monkey loose on it. The seed offset goes into the
// game's seed, the monkey's and the test's own generator, so another offset tries other
// combinations and the same one repeats them.
class HostileTest : public WorldTest {
protected:
    HostileTest() {
        config.seed += SeedOffset();
        config.assetOverrides.clear();
    }

    void StartFrom(StoredValues save) {
        // The game is ended before its save is replaced, so that it cannot write its own values
        // over the new ones. Deleting first keeps keys of an earlier round from surviving.
        Quit();
        SqliteSave(data.Path()).Commit({.deleteAllFirst = true, .values = std::move(save)});
        Start();
    }

    /// A late game in which every feature has something going on.
    static StoredValues BusyGame() {
        StoredValues save = EightFullWorlds();
        // Inserting leaves a key alone that the sample save already holds.
        save.insert({{"NUMBER_KEYSUPER_NAME", "5000"},
                     {"SUPER_MANAGER_TIME", 5.0},
                     {"ULTRA_TIME", 30.0},
                     {"BonusSpeed", 3.0},
                     {"BonusEarn", 3.0},
                     {"BonusExp", 3.0},
                     {"New_Skin_Level_14", 1}});
        return save;
    }

    void OpenEveryWindow() {
        for (const fs::path file : ShippedFiles("ui")) {
            // A window goes by its file's name without the prefix: "Win_SpinWindow" is opened as
            // "SpinWindow". The main window is the HUD itself, which has to stay open.
            const std::string stem = file.stem();
            if (!stem.starts_with("Win_") || stem == "Win_MainWindow")
                continue;
            WindowMgr::Instance().OpenWindow(stem.substr(4));
            Step(2);
            WindowMgr::Instance().CloseWindow(stem.substr(4));
        }
    }

    // Looks at the game, plays it at random, then visits the windows and looks again. The errors
    // logged on the way are allowed, and are taken out at the end so that they do not count in the
    // next round.
    void ExpectPlayable() {
        monkey.Inspect();
        monkey.RunWild(25);
        monkey.ReturnToTheRoad();
        OpenEveryWindow();
        monkey.Inspect();
        log.TakeErrors();
    }

    Monkey monkey{*this, 7 + SeedOffset()};
    std::mt19937 random{SeedOffset()};
};

struct HostileSaveTest : HostileTest {
    /// Each key of a played save holds each value once. Half of the keys at a time, or a locked world or feature would
    /// keep the others from being used.
    void TryInEveryKey(std::initializer_list<StoredValue> values) {
        StartFrom(BusyGame());
        // Wild play makes the features store their keys, which are then read back once the game
        // has quit.
        monkey.RunWild(300);
        Quit();
        StoredValues played = SavedValues(data);
        // What so short a game may never come to store.
        for (const char* key :
             {"AUTO_CLOSE_KEY", "BOOST_REWARD_COUNT", "Bonus_Index", "FIRST_SPIN", "FIRST_SUPER_MGR", "Free_Bonus_Key",
              "Free_Fly_Key", "HasRating", "Has_Teach_Human", "Map_Win_Close", "RewardPermanent", "SPIN_OWED_4",
              "SUPER_REFIT_0_0", "Station_Index", "TIP_REPAIR", "UNITS_KEYFLY_OWED", "WORLD_GIFT_OWED"})
            played.emplace(key, 0);
        // An amount is stored as text, unlike the numbers above. As with those, a value that the
        // play did store is kept.
        played.emplace("NUMBER_KEYFLY_OWED", "0");
        for (const StoredValue& value : values) {
            SCOPED_TRACE(testing::PrintToString(value));
            // Both saves start as the played one, and a random draw puts the bad value of a key
            // into one of them. The other keeps the played value, so between them the two saves
            // cover the whole list.
            StoredValues halves[] = {played, played};
            for (const auto& entry : played)
                halves[random() % 2][entry.first] = value;
            for (const StoredValues& save : halves) {
                StartFrom(save);
                // Proof that the bad values were read and noticed. Without it, a save that was
                // ignored would pass as well.
                EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("stored")));
                // Created after the start, so it counts the laps of this game alone. One must be
                // paid within two minutes, or the road is at a standstill.
                Heard<SendType::AddEarn> laps;
                EXPECT_TRUE(WaitUntil([&laps] { return laps.Count() > 0; }, 120));
                ExpectPlayable();
            }
        }
    }
};

TEST_F(HostileSaveTest, AnyKeyMayHoldAnyInteger) {
    // -1 and 9 lie just outside a small index such as Station_Index, which runs from 0 to 7. The
    // last three are the ends of the integer types.
    TryInEveryKey({0, -1, 9, 10'000, INT32_MAX, INT32_MIN, INT64_MAX});
}

TEST_F(HostileSaveTest, AnyKeyMayHoldAnyReal) {
    // 1e-40 is below the smallest normal float, 3e38 close to the largest, and HUGE_VAL is
    // infinity.
    TryInEveryKey({-1.5, 1e-40, 3e38, -3e38, HUGE_VAL});
}

TEST_F(HostileSaveTest, AnyKeyMayHoldAnyNumberAsText) {
    // 1e308 fits a double but no float, "nan" is read as a number by the usual parsers, and the
    // last two are the ends of a 64-bit integer.
    TryInEveryKey({"0", "-1", "1e308", "nan", "9223372036854775807", "-9223372036854775808"});
}

TEST_F(HostileSaveTest, AnyKeyMayHoldAnyOtherText) {
    // Dates at both ends of the calendar, JSON of the wrong shape, and a text with an unclosed
    // placeholder, a byte that is not valid UTF-8 and a sprite tag.
    TryInEveryKey({"", "9999-12-31 00:00:00", "0001-01-01 00:00:00", R"({"target": [{"taskKey": [-1]}]})",
                   "{0}{\xff<sprite=99>"});
}

struct HostileRemoteTest : HostileTest {
    /// All but a few are cached in the save under their names.
    std::set<std::string> Fields() {
        std::set<std::string> fields{"world_cost_multiplier", "super_manager_free_time", "ultra_free_time",
                                     "super_upgrade_enable"};
        Start();
        Quit();
        for (const auto& [key, value] : SavedValues(data)) {
            // The field's name is what follows the first dot of the key. Without a dot, find gives
            // npos, and npos + 1 wraps to 0, which takes the whole key.
            if (key.starts_with("JSON_SAVE_KEY_"))
                fields.insert(key.substr(key.find('.') + 1));
        }
        // Guards the harvest: if nothing were cached, the test would quietly try no more than the
        // names listed above.
        EXPECT_TRUE(fields.contains("saboteur_frequency"));
        return fields;
    }

    /// Half of the fields at a time. The others are `true`, which turns a feature on and leaves a number as it is.
    void TryInEveryField(std::initializer_list<const char*> values) {
        const std::set<std::string> fields = Fields();
        for (const char* value : values) {
            std::vector<std::string> halves[2];
            for (const std::string& field : fields) {
                // 0 or 1 picks the document that gets the bad value, and the other gets `true`.
                // With 1, the field is bad in the second document and `true` in the first.
                const auto hostile = random() % 2;
                halves[hostile].push_back(fmt::format(R"("{}": {})", field, value));
                halves[1 - hostile].push_back(fmt::format(R"("{}": true)", field));
            }
            for (const auto& half : halves) {
                const std::string members = fmt::format("{}", fmt::join(half, ", "));
                SCOPED_TRACE(members);
                SetRemoteValues(members);
                StartFrom(BusyGame());
                ExpectPlayable();
            }
        }
    }
};

TEST_F(HostileRemoteTest, AnyFieldMayHoldAnyNumber) {
    // 1e-44 is almost zero even for a float, 3e9 is beyond a 32-bit signed integer, and 3e38 is
    // close to the largest float.
    TryInEveryField({"0", "-1", "1e-44", "0.001", "3e9", "3e38", "-3e38"});
}

TEST_F(HostileRemoteTest, AnyFieldMayHoldWhatIsNoNumber) {
    // 1e300 is valid JSON but overflows a float. The last string has a zero character in its
    // middle.
    TryInEveryField({"1e300", "null", R"([{"a": 1}])", R"("-inf")", R"("\u0000{0}")"});
}

using HostileCountTest = WorldTest;

TEST_F(HostileCountTest, ACountTheGameCannotHaveStoredIsLoggedOnceAndGoldThatIsNoAmountStartsAtItsDefault) {
    Seed({{"BottomCarData0", 1'000'001},
          {"Station_Index", 99},
          {"Grade", -5},
          {"NUMBER_KEYCURRENT_NAME", "lots"},
          {"UNITS_KEYCURRENT_NAME", 3}});
    Start();
    // The match is exact, so a fifth message or a repeated one fails here.
    EXPECT_THAT(log.TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("The stored BottomCarData0 is 1000001, beyond 0 to"),
                                              HasSubstr("The stored Station_Index is 99, beyond 0 to 7"),
                                              HasSubstr("The stored Grade is -5, beyond 1 to"),
                                              HasSubstr("The stored NUMBER_KEYCURRENT_NAME is no amount")));
    EXPECT_EQ(WorldMgr::Instance().WorldID(), 0);
    EXPECT_EQ(GradeMgr::Instance().CurGrade(), 1);
    EXPECT_EQ(Gold(), 45.0);
    Wait(5.0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

using RepeatedFaultTest = WorldTest;

TEST_F(RepeatedFaultTest, AFaultMetOnEveryFrameOrByEveryPassengerIsLoggedOnce) {
    const struct {
        const char* file;
        const char* fault;
    } cases[] = {
        {"Worlds/America/Routes.yaml", "PathDic not contains"},
        {"Templates/Human/Passenger.yaml", "has no child"},
    };
    for (const auto& [file, fault] : cases) {
        SCOPED_TRACE(file);
        // Cut off in the middle of a list, so the file does not parse.
        assets.Write(file, "children: [{");
        Start();
        Wait(30.0);
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr(fault)));
        // The first half minute may log the fault. Two more minutes, with many more frames and
        // passengers, must add nothing.
        Wait(120.0);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        Quit();
        // Removed again, or the next case would run with both faults.
        fs::remove(fs::path(assets.Path()) / file);
    }
}

/// The files of a large folder are dealt out to several tests.
struct Share {
    const char* folder;
    int share = 0;
    int shares = 1;
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter, as
// in "ui1".
void PrintTo(const Share& share, std::ostream* out) {
    *out << share.folder << share.share;
}

// Works on a full copy of the asset folder, so the shipped files are never touched. One file at a
// time is damaged, played with and put back.
class BrokenAssetTest : public HostileTest, public testing::WithParamInterface<Share> {
protected:
    BrokenAssetTest() {
        fs::copy(FindAssetFolder(), copy_.Path(), fs::copy_options::recursive);
        config.assetFolder = copy_.Path();
    }

    /// Without content, the file is missing.
    void PlayWith(const std::string& file, std::optional<std::string> content) {
        SCOPED_TRACE(fmt::format("{} holds {}", file, content.value_or("nothing")));
        // Read before the file is removed, as this is what restores it at the end.
        const std::string sound = copy_.Read(file);
        fs::remove(fs::path(copy_.Path()) / file);
        if (content)
            copy_.Write(file, *content);
        StartFrom(BusyGame());
        monkey.Play(4);
        // Tables and windows matter mostly once windows open, while the other files show in the
        // picture of the road.
        if (file.starts_with("ui/") || file.starts_with("refdata/"))
            OpenEveryWindow();
        else
            monkey.InspectPicture();
        Quit();
        // Not every other file is asked for in so short a game.
        const bool isNeeded = file.starts_with("refdata/") || file.starts_with("ui/Win_");
        EXPECT_TRUE(!log.TakeErrors().empty() || !isNeeded) << "no error was logged";
        copy_.Write(file, sound);
    }

private:
    TempFolder copy_;
};

TEST_P(BrokenAssetTest, EachFileMayBeMissingOrMalformed) {
    int index = 0;
    int files = 0;
    for (const std::string& file : ShippedFiles(GetParam().folder)) {
        // Skipped before the count goes up, so that the skins left out take no place in the
        // dealing.
        if (file.starts_with("Templates/Car/Skins/") && !file.ends_with("Skin14.yaml"))
            continue;
        // With three shares, share 1 gets the files at 1, 4, 7 and so on.
        if (index++ % GetParam().shares != GetParam().share)
            continue;
        // A template that does not parse is as good as missing, so they take turns.
        const bool isTable = file.ends_with(".tsv");
        // At offset 0 the first file of the share is missing, the second malformed, the third
        // missing. An offset of 1 swaps them. Tables get both treatments whatever the offset.
        const bool isOdd = (++files + SeedOffset()) % 2 == 1;
        if (isTable || isOdd)
            PlayWith(file, std::nullopt);
        if (isTable || !isOdd)
            PlayWith(file, "children: [{");
    }
    // A misspelt folder or an empty share would otherwise pass without a single game.
    EXPECT_GT(files, 0);
}

// One world and one skin stand for the others, which are built alike. Without its two scenes there is no game.
INSTANTIATE_TEST_SUITE_P(Assets, BrokenAssetTest,
                         testing::Values(Share{"refdata"}, Share{"ui", 0, 3}, Share{"ui", 1, 3}, Share{"ui", 2, 3},
                                         Share{"Templates", 0, 2}, Share{"Templates", 1, 2}, Share{"Animators"},
                                         Share{"Materials"}, Share{"Models"}, Share{"Worlds/America"},
                                         Share{"Worlds/Common"}));

} // namespace
} // namespace lapfield
