// Whatever the game asks its assets for is there: windows, children, templates, sprites, translations and the
// tutorial's steps.
#include "economy/facilities/RefFacility.h"
#include "economy/refits/RefitMgr.h"
#include "economy/refits/UnlockWindow.h"
#include "economy/upgrades/SuperUpgradeWindow.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "features/flying/FlyConfirmWindow.h"
#include "features/orders/OrderMgr.h"
#include "features/skins/SkinMgr.h"
#include "features/tutorial/RefTeach.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/language/RefLanguage.h"
#include "framework/numbers/RefUnits.h"
#include "framework/storage/LocalAssetMgr.h"
#include "platform/GameFolders.h"
#include "services/ads/Admanager.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace lapfield {
namespace {

// Kept by hand: a window that is not listed here is not opened by the tests below. Each name is
// also the object's name without its "Win_" prefix.
constexpr std::array WINDOWS{
    "BattleWindow",         "BonusWindow",       "CheatWindow",          "CollectWindow",      "FacilitiesWindow",
    "FlyConfirmWindow",     "FlyWindow",         "GameOverWindow",       "LoadingWindow",      "LogWindow",
    "MainWindow",           "NewCarWindow",      "OrderGetRewardWindow", "OrderOutTimeWindow", "OrderSelectWindow",
    "OrderWindow",          "PurchWindow",       "RateWindow",           "RefitUpgradeWindow", "RefittingWindow",
    "RepairSaboteurWindow", "RestoreTipWindow",  "RewardTipWindow",      "SettingWindow",      "SignTipWindow",
    "SkinTipWindow",        "SkinWindow",        "SpinTipWindow",        "SpinWindow",         "StationWindow",
    "SuperUpgradeWindow",   "TipSaboteurWindow", "UnlockWindow",         "WaitingWindow",      "WorldTipWindow"};

// Joins the files into one text in no particular order, which is enough for searches that look at
// one spot at a time. A folder that does not exist throws.
std::string ReadAll(const std::string& folder, std::string_view extension) {
    std::ostringstream text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            text << std::ifstream(entry.path()).rdbuf();
    }
    return text.str();
}

/// The string literals that are whole arguments of the calls that start with `call`, or arms of a choice there.
std::set<std::string> LiteralsOf(const std::string& code, std::string_view call) {
    std::set<std::string> literals;
    for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at)) {
        // Goes on to the opening parenthesis, so that a call given as "Need<" skips its template
        // argument: Need<Text>("Root/a") yields Root/a.
        at = code.find('(', at) + 1;
        for (int depth = 1; depth > 0; ++at) {
            // Depth 1 means directly among the call's own arguments. A literal inside a nested
            // call, as in Need(fmt::format("Car{}", i)), is at depth 2 and is left out, since it
            // is not the final name.
            depth += (code[at] == '(') - (code[at] == ')');
            if (code[at] != '"')
                continue;
            const std::size_t end = code.find('"', at + 1);
            // Drops the pieces of a joined string, with a plus sign before or after: "Win_" + name
            // is no complete name and could not be looked up. The test relies on one space on
            // either side of the plus.
            if (depth == 1 && code[at - 2] != '+' && code.compare(end, 3, "\" +") != 0)
                literals.insert(code.substr(at + 1, end - at - 1));
            // Jumps to the closing quote, so parentheses within a literal do not upset the depth.
            at = end;
        }
    }
    return literals;
}

/// The words in Latin letters of a label, leaving out the units of big numbers ("45K"), factors ("x2") and the names
/// that are the same in every language: in Chinese or Korean, the English that shows through.
std::vector<std::string> EnglishWords(std::string text) {
    static const std::regex markup("<(/?color[^>]*|sprite=[0-9]+)>");
    static const std::regex word("[A-Za-z]+");
    static const std::set<std::string> names{"Apple", "ID"};
    const auto isDigit = [&text](std::size_t at) {
        // The bound lets callers ask about the place after the last letter. The cast is needed
        // because bytes of Chinese or Korean text can be negative as char, which std::isdigit does
        // not allow.
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    // Done before the search, so that tag names such as color are not taken for words. The match
    // positions and isDigit then refer to the same stripped text.
    text = std::regex_replace(text, markup, " ");
    std::vector<std::string> words;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), word); match != std::sregex_iterator(); ++match) {
        const std::string found = match->str();
        const std::size_t at = match->position();
        // A unit counts only right after a digit. In "x2 45K Gold", x is a factor, K is a unit if
        // the table has it, and Gold is returned.
        const bool isUnit =
            at > 0 && isDigit(at - 1) &&
            std::ranges::any_of(RefUnits::Rows(), [&](const RefUnits& row) { return row.Part == found; });
        const bool isFactor = (found == "x" || found == "X") && isDigit(at + 1);
        if (!isUnit && !isFactor && !names.contains(found))
            words.push_back(found);
    }
    return words;
}

void ShowWhole(Object& object) {
    object.SetActive(true);
    // Asks for the count on each pass, so children added at the end while a part is being shown
    // are reached as well.
    for (int i = 0; i < object.ChildCount(); ++i)
        ShowWhole(object.Child(i));
}

/// A missing child, template or sprite logs an error, which fails the test. A missing translation is only noted.
class ShippedAssetsTest : public WorldTest {
protected:
    // The save has to be filled before Start, when the game reads it. Every world must come out
    // open, because a choice of a closed world is ignored, and the tutorial stands at its last
    // step, 14.
    ShippedAssetsTest() {
        for (int worldID = 0; worldID < WORLD_COUNT; ++worldID)
            SeedWorld(worldID, {.cars = 14});
        Seed({{"Grade", 400}, {"Teach_Index", 14}, {"Teach_Skin", 1}, {"FIRST_SPIN", 0}});
        config.language = SystemLanguage::Korean;
    }

    // Checked at the end, so one run lists every missing translation instead of stopping at the
    // first.
    void TearDown() override { EXPECT_THAT(untranslated_, testing::IsEmpty()); }

private:
    // Declared ahead of the listener that writes to it, so it is built earlier and destroyed
    // later. As a set it holds a key once, however often it was asked for.
    std::set<std::string> untranslated_;
    Log::Listener listener_{[this](const Log::Line& line) {
        if (line.text.starts_with("error RefLanguage key:"))
            untranslated_.insert(line.text);
    }};
};

TEST_F(ShippedAssetsTest, EveryWindowOpensAndClosesTwiceWithAllItsLabelsTranslated) {
    Start();
    for (const std::string name : WINDOWS) {
        SCOPED_TRACE(name);
        // The second round opens a window that has already been closed once, and shows its hidden
        // parts, so that their labels and sprites are asked for too.
        for (const bool withHiddenParts : {false, true}) {
            Open(name);
            Wait(1);
            ASSERT_TRUE(IsOpen(name));
            if (withHiddenParts)
                ShowWhole(Shown("Win_" + name));
            WindowMgr::Instance().CloseWindow(name);
            Wait(1);
            // Closing has to take the window off the list and its object off the screen; either
            // one left over is a failure.
            EXPECT_FALSE(IsOpen(name) || IsShown("Win_" + name));
        }
        // Taken after each window, so an error is reported under the name of the window that
        // caused it.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(ShippedAssetsTest, EveryWindowSpeaksChineseAndKoreanThroughout) {
    for (int skin = 0; skin < SkinMgr::SKIN_COUNT; ++skin)
        Seed({{fmt::format("New_Skin_Level_{}", skin), skin + 1}});
    for (const SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::Korean}) {
        // Set before Start, and the game is quit at the end of each pass, so each language gets a
        // whole run of its own.
        config.language = language;
        Start();
        std::set<std::string> english;
        for (const std::string name : WINDOWS) {
            Open(name);
            if (name == "SkinWindow")
                Send::SendMsg<SendType::OpenNewSkin>(); // As the new-car button does, to bring in the showroom.
            Wait(1);
            // Whatever is on screen, the showroom and the HUD under a dialog too. The log shows what was logged.
            for (const lapfield::Text* label : Engine::Get().GetScene().Root().GetInChildren<lapfield::Text>()) {
                const std::string path = label->Owner().Path();
                if (label->Owner().IsShown() && path.find("Win_LogWindow/Root/SR") == std::string::npos &&
                    !EnglishWords(label->GetText()).empty())
                    english.insert(path + ": " + label->GetText());
            }
            WindowMgr::Instance().CloseWindow(name);
            Wait(1);
        }
        EXPECT_THAT(english, testing::IsEmpty()) << "in " << EnumName(language);
        Quit();
    }
}

TEST_F(ShippedAssetsTest, NamesThatArePutTogetherHaveTheirSpritesAndTranslations) {
    Start();
    for (int worldID = 0; worldID < WORLD_COUNT; ++worldID) {
        Send::SendMsg<SendType::ChooseStation>(worldID);
        // WorldMgr drops a choice of a world that is not open, and the checks below would then run
        // on the previous world without notice.
        ASSERT_EQ(WorldMgr::Instance().WorldID(), worldID);
        Open("RefittingWindow");
        WindowMgr::Instance().CloseWindow("RefittingWindow");
        // These names are put together at run time, so a search of the source cannot find them.
        // Setting the data makes the window look them up, and a missing sprite logs an error that
        // fails the test.
        for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(worldID)) {
            for (const bool isSuper : {false, true})
                UnlockWindow::Instance().SetData(*refit, isSuper);
        }
    }
    UnlockWindow::Instance().SetData(UnlockType::Road);
    for (const DataType kind : {DataType::Speed, DataType::Coin, DataType::Car})
        SuperUpgradeWindow::Instance().SetData(kind);
    for (int picture = 0; picture < 4; ++picture)
        FlyConfirmWindow::Instance().SetData(picture);
    for (const OrderType type : {OrderType::Poor, OrderType::Normal, OrderType::Middle, OrderType::High})
        EXPECT_TRUE(LocalAssetMgr::Instance().Load_UISprite("UI", OrderMgr::GetOrderChestName(type)));
    // The message carries a pointer to non-const, while the manager hands out a const one.
    for (const BonusType type : {BonusType::DoubleSpeed, BonusType::DoubleGold, BonusType::DoubleExp})
        Send::SendMsg<SendType::ShowBonusView>(const_cast<BonusInfo*>(BonusMgr::Instance().GetBonusInfo(type)));
    // The offer needs a loaded ad, so wait for one before asking for the boost.
    ASSERT_TRUE(WaitUntil([] { return Admanager::Instance().IsRewardADReady(); }));
    Send::SendMsg<SendType::ShowBoostAD>();
    EXPECT_TRUE(WaitUntil([this] { return IsOpen("RewardTipWindow"); }, 7));
}

TEST_F(ShippedAssetsTest, EveryTextSpriteAndChildThatTheCodeSpellsOutExists) {
    Start();
    for (const RefLanguage& row : RefLanguage::Rows())
        EXPECT_FALSE(row.CN.empty() || row.KR.empty()) << row.Key;

    const std::string code = ReadAll(LAPFIELD_SOURCES, ".cpp") + ReadAll(LAPFIELD_SOURCES, ".h");
    const auto check = [&code](std::initializer_list<const char*> calls, const auto& expect) {
        for (const char* call : calls) {
            const std::set<std::string> literals = LiteralsOf(code, call);
            // A call that was renamed or is no longer used would yield no literals and check
            // nothing, so an empty result is a failure.
            EXPECT_FALSE(literals.empty()) << call;
            std::ranges::for_each(literals, expect);
        }
    };
    // The value itself is not needed. Looking up a key without a translation logs a line, which
    // the fixture's listener collects for TearDown.
    check({"RefLanguage::GetValue(", "RefLanguage::Format(", "Util::SetText("},
          [](const std::string& key) { std::ignore = RefLanguage::GetValue(key); });
    // The atlas name "UI" is an argument of the same call, so it turns up among the literals
    // without being a sprite.
    check({"ToolMgr::SetSprite("}, [](const std::string& name) {
        EXPECT_TRUE(name == "UI" || LocalAssetMgr::Instance().Load_UISprite("UI", name)) << name;
    });
    check({"Need(", "Need<", "BindButton(", "BindClose("},
          [templates = ReadAll(FindAssetFolder(), ".yaml")](const std::string& path) {
              // Only the last part of a path is looked for: "Root/img/txtDes" asks for "txtDes:"
              // anywhere in the templates, not for the right parent. Without a slash, rfind gives
              // npos, and adding 1 wraps to 0, which keeps the whole path.
              const std::string name = path.substr(path.rfind('/') + 1);
              const bool isNamedInCode = name == "EmptyClose";
              EXPECT_TRUE(isNamedInCode || templates.find(name + ":") != std::string::npos) << path;
          });
}

/// The scenarios play a fixed tutorial; this one loads the shipped steps.
class ShippedTutorialTest : public PlayTest {
protected:
    // Has to happen in the constructor, before Start loads the tables. Removing a file that is not
    // there is no error.
    ShippedTutorialTest() { std::filesystem::remove(std::filesystem::path(assets.Path()) / "refdata/teach.tsv"); }
};

TEST_F(ShippedTutorialTest, EveryStepIsThereOnceAndEveryStepThatRevealsSomethingIsAnnounced) {
    Start();
    std::set<int> steps;
    std::set<std::string> doneKeys;
    for (const RefTeach& row : RefTeach::Rows()) {
        steps.insert(row.TeachIndex);
        doneKeys.insert(row.Des);
    }
    // An assertion, so a gap in the steps ends the test ahead of the lookups by step number below.
    ASSERT_EQ(steps, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // Equal sizes mean that no two rows share a Des.
    EXPECT_EQ(doneKeys.size(), RefTeach::Rows().size());
    EXPECT_FALSE(doneKeys.contains(""));
    // Each page names the tutorial step it belongs to, so that step has to be in the table.
    for (const RefFacility& page : RefFacility::Rows())
        EXPECT_TRUE(steps.contains(page.TeachIndex)) << page.Des;

    // These hands and buttons come in on the step's CanShowTeach, which a step without a delay never sends.
    for (const int step : {TeachMgr::TEACH_CAR, TeachMgr::TEACH_BOTTOM, TeachMgr::TEACH_FABRIC, TeachMgr::TEACH_SKIN,
                           TeachMgr::TEACH_REFIT, TeachMgr::TEACH_WORLD, TeachMgr::TEACH_SPIN, TeachMgr::TEACH_ORDER,
                           TeachMgr::TEACH_MANAGER, TeachMgr::TEACH_ULTRA})
        EXPECT_GT(RefTeach::GetRef(step)->Time, 0.0f) << "step " << step;
}

} // namespace
} // namespace lapfield
