/*
 * Checks numbers kept as a mantissa and a count of thousands, called units: 1.2 with 2 units is
 * 1.2 million. The tests cover arithmetic, comparison, text, storage under a name, and the label
 * that counts up. The same value can exist in several forms, since comparing or folding moves a
 * number to lower units, so many tests use Lowered to produce such forms. Numbers bound to a name
 * write through to LocalSave, and Restart makes them be read back from there.
 */
#include "framework/numbers/BigNumber.h"

#include "framework/numbers/BigNumAnimText.h"
#include "framework/numbers/RefUnits.h"
#include "framework/storage/LocalSave.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <locale>

namespace lapfield {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

BigNumber Big(double number, int units) {
    return BigNumber().SetNumber(number, units);
}

/// The same value, that many units down.
BigNumber Lowered(BigNumber number, int steps) {
    // The comparison is made for its side effect: against a plain 0 it takes the number down by
    // one unit, so 5 with 2 units becomes 5000 with 1. Its answer is not needed.
    for (int i = 0; i < steps; ++i)
        std::ignore = number.IsBiggerAndNotEquals(0.0);
    return number;
}

class BigNumberTest : public EngineTest {
protected:
    BigNumberTest() { RefUnits::LoadTable(); }
};

TEST_F(BigNumberTest, ArithmeticEndsBalanced) {
    // Results end with a mantissa below 1000 and no negative units, and an amount that would fall
    // below zero becomes 0. Infinity is cut to the largest double, about 1.797e308, which is
    // 179.77 with 102 units. In "times infinity" the unit of the 5 is added, which makes 103.
    const struct {
        const char* what;
        BigNumber result;
        double number;
        int units;
    } cases[] = {
        {"carry", Big(700, 1) + Big(500, 1), 1.2, 2},
        {"add smaller", Big(2, 2) + 5, 2.000005, 2},
        {"add larger", BigNumber(5) + Big(2, 2), 2.000005, 2},
        {"add a double", Big(2, 1).Add(500.0), 2.5, 1},
        {"shrink", Big(5, 1) * 0.1, 500, 0},
        {"shrink by several units", Big(5, 3) * 1e-7, 500, 0},
        {"times zero", Big(5, 3) * 0, 0, 0},
        {"overdraw", Big(2, 2) - Big(3, 3), 0, 0},
        {"too small to count", Big(5, 6) - 1, 5, 6},
        {"pay everything", BigNumber(5e9) - 5e9, 0, 0},
        {"small change", Big(1.5, 3) - Big(1.4999999, 3), 100, 0},
        {"pay from a lowered balance", Lowered(5e6, 2) - 2e6, 3, 2},
        {"pay a lowered price", BigNumber(5e6) - Lowered(2e6, 2), 3, 2},
        {"divide", Big(1, 3).Divide(Big(4, 1)), 250, 1},
        {"fraction", Big(1, 1).Divide(Big(4, 2)), 0.00025, 0},
        {"divide by zero", Big(1, 3).Divide(0.0), 0, 0},
        {"not a number", Big(1, 3) * std::nan(""), 0, 0},
        {"infinite", BigNumber(INFINITE), 179.769313486, 102},
        {"add infinity", Big(2, 2).Add(INFINITE), 179.769313486, 102},
        {"times infinity", Big(5, 1) * INFINITE, 179.769313486, 103},
        {"pay infinity", Big(5, 1) - INFINITE, 0, 0},
    };
    for (const auto& each : cases) {
        // The tolerance is relative to the expected number, so a result of 0 has to be exact.
        EXPECT_NEAR(each.result.Number(), each.number, each.number * 1e-8) << each.what;
        EXPECT_EQ(each.result.Units(), each.units) << each.what;
    }
}

TEST_F(BigNumberTest, ComparesByValueWhateverTheForm) {
    const double rising[] = {0, 0.5, 90, 999.99, 1234.5678, 2e6, 5e6, 5e9, 7.7e40};
    for (const double a : rising) {
        for (const double b : rising) {
            // Nine forms are three for each side: the remainder lowers the left number and the
            // quotient the right one. Form 5 lowers the left by 2 and the right by 1.
            for (int form = 0; form < 9; ++form) {
                SCOPED_TRACE(fmt::format("{} and {} in form {}", a, b, form));
                // Comparing can change the form of a number, so each check gets new ones.
                const auto left = [&] { return Lowered(a, form % 3); };
                const auto right = [&] { return Lowered(b, form / 3); };
                EXPECT_EQ(left() >= right(), a >= b);
                EXPECT_EQ(left() > right(), a > b);
                EXPECT_EQ(left().IsBiggerAndNotEquals(right()), a > b);
            }
        }
    }
    // A unit left in storage must not make a number of 0 outrank 90.
    LocalSave::SetInt("UNITS_KEYspent", 1);
    EXPECT_FALSE(BigNumber("spent", 0) >= 90);
}

TEST_F(BigNumberTest, RoundingNeverCostsTheLastPurchase) {
    BigNumber diamonds = 2350;
    for (int purchase = 0; purchase < 47; ++purchase) {
        // 47 purchases of 50 use up exactly 2350. In thousands the price is 0.05, which a double
        // cannot hold exactly, so errors could add up and leave the last purchase just short.
        ASSERT_TRUE(diamonds >= 50) << purchase;
        diamonds.Minus(50);
    }
    EXPECT_EQ(diamonds.Number(), 0.0);
}

TEST_F(BigNumberTest, Texts) {
    // Suffixes reach up to 82 units, and from 83 on an exponent is used: 12.345 with 83 units is
    // 12.345e249, shown as 1.23e250. Rounding does not move a number to the next suffix, hence
    // 1000K, but it does carry into the exponent, so 9.996e272 becomes 1e273. ToString shows a
    // lowered form as it stands, while ToRoundString balances it first.
    const std::pair<std::string, const char*> cases[] = {
        {Big(532.4, 1).ToRoundString(), "532K"},
        {Big(999.6, 1).ToRoundString(), "1000K"},
        {BigNumber(2.5).ToRoundString(), "3"},
        {Lowered(45e6, 2).ToRoundString(), "45M"},
        {Big(5, 82).ToRoundString(), "5cz"},
        {Big(7, 4000).ToRoundString(), "7e12000"},
        {Big(100, 90).ToRoundString(), "1e272"},
        {Big(999.6, 90).ToRoundString(), "1e273"},
        {Big(12.345, 83).To3LengthString(), "1.23e250"},
        {Lowered(Big(1.5, 84), 1).ToString(), "1.5e252"},
        {Big(5, 2).To3LengthString(), "5.0M"},
        {BigNumber(99.95).To3LengthString(), "100.0"},
        {BigNumber(100).To3LengthString(), "100"},
        {Lowered(45e3, 1).ToString(), "45,000"},
        {Lowered(123456e6, 2).ToString(), "123,456,000K"},
        {Big(0.5, 2).ToString(), "500K"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(BigNumberTest, FoldingKeepsTheValueEvenBeyondADouble) {
    const BigNumber small = Big(1.5, 2);
    EXPECT_EQ(small.TurnToDoble(), 1.5e6);
    // Folding changes the form even of a const number: the 1.5 million is now held as a plain
    // amount.
    EXPECT_EQ(small.Units(), 0);

    const BigNumber huge = Big(2, 500);
    // 2e1500 is far beyond a double. The returned value is cut to something finite, but the number
    // itself must not be.
    EXPECT_TRUE(std::isfinite(huge.TurnToDoble()));
    EXPECT_TRUE(huge.ExactEquals(Big(2, 500)));
}

TEST_F(BigNumberTest, ABoundNumberWritesThroughAndItsCopiesDoNot) {
    BigNumber gold;
    // Assigning the freshly bound number binds gold as well. The default of 1300 is used but not
    // stored, as the check below shows.
    gold = BigNumber("Gold", 1300);
    EXPECT_EQ(gold.Number(), 1300);
    EXPECT_EQ(LocalSave::GetString("NUMBER_KEYGold", "none"), "none");

    // The sum is an unbound number, but gold keeps its name through the assignment and stores 1.5
    // with 1 unit.
    gold = gold + 200;
    // Neither this copy nor the assigned one below may write to the store, or the stored text
    // would no longer be 1.5.
    BigNumber(gold).Times(7);
    BigNumber assigned;
    assigned = gold;
    assigned.Add(1.0);
    EXPECT_EQ(LocalSave::GetString("NUMBER_KEYGold"), "1.5");
    EXPECT_EQ(LocalSave::GetInt("UNITS_KEYGold"), 1);

    // The comparison changes the form of gold. Whatever it does to the store, mantissa and units
    // must still give 1500 together after the restart.
    EXPECT_TRUE(gold.IsBiggerAndNotEquals(0.0));
    Restart();
    EXPECT_EQ(BigNumber("Gold", 0).TurnToDoble(), 1500);
}

TEST_F(BigNumberTest, TheStoredMantissaReadsTheSameWhateverTheDevicesNumberFormat) {
    // Writes 1234.5 as "1.234,5", so text made or read with the global locale would differ from
    // what the test expects.
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Puts the former locale back when the test ends, also after a failure, because the setting
    // applies to the whole process and would reach later tests.
    struct GlobalLocale {
        explicit GlobalLocale(const std::locale& locale) : previous(std::locale::global(locale)) {}
        ~GlobalLocale() { std::locale::global(previous); }
        // std::locale::global returns the locale it replaces, so this one member both sets the new
        // locale and remembers the old.
        std::locale previous;
    } localFormat(std::locale(std::locale::classic(), new CommaDecimals));

    BigNumber("Gold", 0).SetNumber(1234.5, 1);
    EXPECT_EQ(LocalSave::GetString("NUMBER_KEYGold"), "1.2345");
    Restart();
    EXPECT_EQ(BigNumber("Gold", 0).TurnToDoble(), 1'234'500);
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(BigNumberTest, WhatIsStoredAndMakesNoSenseIsLoggedAndReplaced) {
    for (const char* text : {"Infinity", "NaN", "1,5", "1e999", "-5", ""}) {
        LocalSave::SetString("NUMBER_KEYGold", text);
        EXPECT_EQ(BigNumber("Gold", 45).ToRoundString(), "45") << text;
        EXPECT_EQ(log.TakeErrors().size(), 1U) << text;
        // The default is written back, so the same bad text is not met and logged again on the
        // next read.
        EXPECT_EQ(LocalSave::GetString("NUMBER_KEYGold", ""), "45") << text;
    }
    // The mantissa of 5 is fine by itself, but without a usable unit the pair has no meaning, so
    // both parts are replaced.
    for (const int units : {-1, std::numeric_limits<int>::max()}) {
        LocalSave::SetString("NUMBER_KEYExp", "5");
        LocalSave::SetInt("UNITS_KEYExp", units);
        EXPECT_EQ(BigNumber("Exp", 45).ToRoundString(), "45");
        EXPECT_EQ(log.TakeErrors().size(), 1U);
        EXPECT_EQ(LocalSave::GetInt("UNITS_KEYExp"), 0);
    }
    // The default is an amount of the lowest unit, whatever unit the stored number had.
    LocalSave::SetString("NUMBER_KEYGold", "lots");
    LocalSave::SetInt("UNITS_KEYGold", 3);
    // Had the stored unit of 3 been kept, the default of 45 would have turned into 45 billion.
    EXPECT_EQ(BigNumber("Gold", 45).TurnToDoble(), 45);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(LocalSave::GetInt("UNITS_KEYGold"), 0);

    // Megabytes of it are logged by their beginning and their length.
    LocalSave::SetString("NUMBER_KEYGold", std::string(5'000'000, 'x'));
    EXPECT_EQ(BigNumber("Gold", 45).ToRoundString(), "45");
    const std::vector<std::string> errors = log.TakeErrors();
    // Stops here if there is no single error, since the next lines read the first one.
    ASSERT_EQ(errors.size(), 1U);
    ASSERT_LT(errors[0].size(), 2 * Log::SHOWN_BYTES);
    EXPECT_THAT(errors[0], testing::HasSubstr("(5000000 bytes in all)"));
}

TEST_F(BigNumberTest, TheLabelCountsUpOnlyLargeRises) {
    auto& label = Build("BigNumAnimText: {headStr: $}").Need<BigNumAnimText>();
    const auto show = [&label](double value) {
        label.SetTarget(value);
        return label.GetText();
    };
    EXPECT_EQ(show(500), "$500");
    // A fall is shown at once.
    EXPECT_EQ(show(0), "$0");
    // A rise from 0 to 100 is large enough to be counted up, so the text does not move until the
    // first step.
    EXPECT_EQ(show(100), "$0");
    Step(19);
    // 19 steps have added 95, so the label gains 5 with each step. The five steps after that would
    // overshoot, but it stops at the target.
    EXPECT_EQ(label.GetText(), "$95");
    Step(5);
    EXPECT_EQ(label.GetText(), "$100");
    // A rise of 3 is too small to be counted and appears at once.
    EXPECT_EQ(show(103), "$103");

    label.SetEnabled(false);
    label.SetEnabled(true);
    // After the label was switched off and on, its first target appears directly, however large
    // the rise.
    EXPECT_EQ(show(2e6), "$2M");
}

} // namespace
} // namespace lapfield
