/*
 * Loads tab-separated tables from test assets and checks what becomes of good and faulty cells.
 * Text is split into rows by D2TableMgr, RefLine turns cells into typed values, and the Ref
 * classes keep the rows and find them by key. Faults are expected to be logged with their place
 * and to leave a default or drop the row, not to stop the load. The language tests build on such a
 * table, with the English text as key.
 */
#include "economy/refits/RefRefit.h"
#include "engine/ui/Text.h"
#include "features/sign_in/RefSign.h"
#include "framework/language/RefLanguage.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lapfield {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using TablesTest = EngineTest;

// The first line is a note that is skipped and the second names the columns. Line ends are mixed
// here and in the rows, so both kinds must be accepted.
constexpr std::string_view SIGN_HEAD = "note\nDay\tSignType\tRewardNum\tSkinID\tIconName\tLevel\r\n";

TEST_F(TablesTest, RowsKeepTheirOrderAndFaultyOnesAreDropped) {
    // The two keys of 2 are the same text, but the second 5 has a space before it and equals the
    // first only once it is read as a number. The two repetitions therefore end differently.
    assets.Write("refdata/sign.tsv", std::string(SIGN_HEAD) + "5\tdiamond\t10\t\t first \t2\r\n"
                                                              "\n\r\n"
                                                              "2\t1\t1.5\n"
                                                              "2\tSkin\t99\n"
                                                              "7\n"
                                                              " 5\tSkin\t30\t4\t later \n"
                                                              "9\tGold\n");
    RefSign::LoadTable();
    std::vector<std::string> rows;
    for (const RefSign& row : RefSign::Rows())
        rows.push_back(fmt::format("{} {} {} {}", row.DayID, EnumName(row.SignType), row.RewardNum, row.IconName));
    // The later 5 replaces the earlier one in its place, while the first 2 wins over the second.
    // The type may be a number, as 1 gives Diamond; the 1.5 is no whole number and gives 0, and
    // the unknown Gold falls back on Skin.
    EXPECT_THAT(rows, ElementsAre("5 Skin 30 later", "2 Diamond 0 ", "9 Skin 0 "));
    EXPECT_EQ(RefSign::GetRef(2), &RefSign::Rows()[1]);
    EXPECT_EQ(RefSign::GetRef(7), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"2\" in line 6"), "这是一个空行,表:sign , 行:7",
                                              HasSubstr("SignType枚举不存在Gold"), "error RefSign key:7"));
}

TEST_F(TablesTest, EachColumnFillsItsMemberAndAMissingOneIsNamed) {
    assets.Write("refdata/refit.tsv", "note\nRefitID\tDes\tRefitType\tAdditionNum\tBasePrice\tCostMul\tMaxLevel\t"
                                      "UnlockLevel\tAddLevel\tMul\n"
                                      "3\tRoad\tgold\t0.5\t120\t1.25\t10\t4\t6\tTRUE\n");
    RefRefit::LoadTable();
    const RefRefit& refit = *RefRefit::GetRef(3);
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {} {} {} {}", refit.RefitID, refit.Des, EnumName(refit.RefitType),
                          refit.AdditionNum, refit.BasePrice, refit.CostMul, refit.MaxLevel, refit.UnlockLevel,
                          refit.ViewLevel, refit.AddLevel, refit.Mul),
              "3 Road Gold 0.5 120 1.25 10 4 0 6 true");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("表\"RefRefit\"：第3行第ViewLevel列数据填写错误: "));
}

TEST_F(TablesTest, AMissingColumnOrABadFlagNamesItsCell) {
    const TableRow cells{{"Mul", "yes"}, {"On", "TRUE"}, {"Blank", ""}};
    const RefLine line("RefRefit", cells, 4);
    EXPECT_TRUE(line.GetBool("On"));
    EXPECT_FALSE(line.GetBool("Blank"));
    EXPECT_FALSE(line.GetBool("Mul"));
    EXPECT_EQ(line.GetEnum<RefitType>("Kind"), RefitType::Speed);
    // The blank flag is false without a message, the unreadable one is logged with its text, and
    // the missing column is reported twice, once as a cell and once as a field.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("表\"RefRefit\"：第4行第Mul列数据填写错误: yes", HasSubstr("第Kind列"),
                                              StartsWith("字段名Kind")));
}

TEST_F(TablesTest, ATableWithoutFileHeaderOrKeyColumnStaysEmpty) {
    EXPECT_TRUE(D2TableMgr::LoadTable("nowhere").empty());
    // The heading line holds only a carriage return, so no column has a name and the row after it
    // cannot be read.
    EXPECT_TRUE(D2TableMgr::LoadTableByText("headless", "note\n\r\n1\t2\n").empty());
    assets.Write("refdata/language.tsv", "note\nCN\tKR\na\tb\n");
    RefLanguage::LoadTable();
    EXPECT_TRUE(RefLanguage::Rows().empty());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Failed Load_RefData from refdata/nowhere", StartsWith("ParseTable fieldCnt null"),
                            HasSubstr("language表第3行解析错误")));
}

class LanguageTest : public EngineTest {
protected:
    LanguageTest() {
        // The doubled backslashes put a backslash and an n into the file, not a line break. The
        // Korean cells cover two faults: an empty translation, and a {2} where only two arguments
        // are given.
        assets.Write("refdata/language.tsv", "note\nKey\tCN\tKR\n"
                                             "Play\t玩\t놀이\n"
                                             "Two\\nlines\t两\\n行\t\n"
                                             "{0} of {1}\t{1}之{0}\t{0} / {2}\n");
        RefLanguage::LoadTable();
    }
};

TEST_F(LanguageTest, FallsBackOnTheEnglishText) {
    using enum SystemLanguage;
    // An empty translation falls back on its key, and \n becomes a line break in either case.
    // Traditional Chinese does not use the CN column.
    const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
        {Chinese, "Play", "玩"},
        {ChineseSimplified, "Two\\nlines", "两\n行"},
        {ChineseTraditional, "Play", "Play"},
        {Korean, "Two\\nlines", "Two\nlines"},
        {Korean, "Unknown", "Unknown"},
    };
    for (const auto& [language, key, text] : cases) {
        RefLanguage::SetCurLang(language);
        EXPECT_EQ(RefLanguage::GetValue(key), text);
    }
    // Only the unknown key is logged; a known key with an empty translation is not.
    EXPECT_EQ(log.Count("error RefLanguage key:"), 1);
}

TEST_F(LanguageTest, AFaultyTranslationStillShowsItsNumbers) {
    RefLanguage::SetCurLang(SystemLanguage::Chinese);
    EXPECT_EQ(RefLanguage::Format("{0} of {1}", 1, "3"), "3之1");
    RefLanguage::SetCurLang(SystemLanguage::Korean);
    // The {2} has no argument, so the English key serves as the pattern and the numbers still
    // appear, at the cost of one logged error.
    EXPECT_EQ(RefLanguage::Format("{0} of {1}", 1, "3"), "1 of 3");
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(LanguageTest, LabelsFollowTheLanguage) {
    RefLanguage::SetCurLang(SystemLanguage::Chinese);
    const auto& own = Build("{Text: {text: Play}, LangProxy: {}}").Need<Text>();
    const auto& keyed = Build("{Text: {text: other}, LangProxy: {key: Play}}").Need<Text>();
    EXPECT_EQ(own.GetText() + keyed.GetText(), "玩玩");
    // The first label now reads 玩, which is no key. It can follow the second switch only if its
    // original text was remembered.
    RefLanguage::SetCurLang(SystemLanguage::Korean);
    EXPECT_EQ(own.GetText() + keyed.GetText(), "놀이놀이");
}

} // namespace
} // namespace lapfield
