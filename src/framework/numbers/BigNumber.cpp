/*
 * Does arithmetic, comparison and text output on a mantissa and a count of thousands. The
 * arithmetic computes in Form, which touches neither the number nor the store. Assign then takes
 * over a new value, and Reshape a new form of the same value; both lead to Save, which writes only
 * when the number has a key. So even a const call can change the form and write to the store.
 */
#include "framework/numbers/BigNumber.h"

#include "engine/core/Log.h"
#include "framework/numbers/RefUnits.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lapfield {
namespace {

constexpr const char* NUMBER_KEY = "NUMBER_KEY";
constexpr const char* UNITS_KEY = "UNITS_KEY";

constexpr double UNIT = 1000.0;
constexpr double LARGEST = std::numeric_limits<double>::max();

/// Far beyond any amount in play; it keeps sums of unit counts within an int.
constexpr int MAX_UNITS = 10'000;
constexpr int MAX_MINUS_GAP = 5;

/// Changing a number's form rounds it. Values this close, as a fraction of their size, are the same value.
constexpr double SAME_VALUE = 1e-12;

double Finite(double value) {
    // NaN needs its own test, since clamp would let it through.
    return std::isnan(value) ? 0.0 : std::clamp(value, -LARGEST, LARGEST);
}

/// A mantissa as it reads that many units further up.
double Raised(double mantissa, int units) {
    return mantissa * ToolMgr::Pow(0.001, units);
}

std::string WholeText(double value) {
    return fmt::format("{:.0f}", std::round(value));
}

/// A value whose unit has no suffix, as a power of ten with three figures at most: "1.5e250".
std::string PowerOfTenText(double mantissa, int units) {
    // Keeps zero away from log10, which has no finite result for it. The negated test catches NaN
    // as well.
    if (!(mantissa > 0.0))
        return "0";
    // 15 at unit 83 has digits 1, so the exponent is 3 * 83 + 1 = 250 and the lead 1.5: "1.5e250".
    const int digits = static_cast<int>(std::floor(std::log10(mantissa)));
    int exponent = 3 * units + digits;
    double lead = std::round(mantissa / std::pow(10.0, digits) * 100.0) / 100.0;
    // Rounding can carry the lead to 10: 9.996 becomes 10.0, which is written as 1 with the
    // exponent one higher.
    if (lead >= 10.0) {
        lead /= 10.0;
        ++exponent;
    }
    return fmt::format("{}e{}", lead, exponent);
}

std::string Grouped(std::string digits) {
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so the positions still to come stay valid: "1234567" becomes
    // "1234,567", then "1,234,567". A minus sign is not counted as a digit.
    for (std::size_t end = digits.size(); end > first + 3; end -= 3)
        digits.insert(end - 3, 1, ',');
    return digits;
}

} // namespace

// A working copy of mantissa and unit. Equality compares the form and not the value: 45 at unit 1
// differs from 45000 at unit 0.
struct BigNumber::Form {
    double number;
    int units;

    bool operator==(const Form&) const = default;

    [[nodiscard]] Form Balanced() const {
        // The loop below ends only for a finite mantissa, as infinity divided by 1000 stays
        // infinite.
        Form form{Finite(number), units};
        for (; form.number >= UNIT; ++form.units)
            form.number /= UNIT;
        form.units = std::clamp(form.units, 0, MAX_UNITS);
        return form;
    }

    [[nodiscard]] bool CanLower() const { return units >= 1 && std::isfinite(number * UNIT); }
    [[nodiscard]] Form Lowered() const { return CanLower() ? Form{number * UNIT, units - 1} : *this; }

    /// The one form of a value whose mantissa is from 1 to 1000, or less at unit 0.
    [[nodiscard]] Form Normal() const {
        Form form = Balanced();
        // Zero gets a single form here, and a negative value becomes zero.
        if (form.number <= 0.0)
            return {0.0, 0};
        // 0.0005 at unit 2 becomes 0.5 at unit 1 and then 500 at unit 0.
        while (form.number < 1.0 && form.CanLower())
            form = form.Lowered();
        return form;
    }

    [[nodiscard]] bool Exceeds(Form other) const {
        const Form a = Normal();
        const Form b = other.Normal();
        // Both are compared at the larger unit, since scaling up in units shrinks the mantissa and
        // cannot overflow. The margin keeps two forms of one value from exceeding each other
        // through rounding.
        const int top = std::max(a.units, b.units);
        return Raised(a.number, top - a.units) > Raised(b.number, top - b.units) * (1.0 + SAME_VALUE);
    }
};

BigNumber::BigNumber(std::string key, double defaultValue) : key_(std::move(key)), number_(Finite(defaultValue)) {
    if (key_.empty()) {
        SetNumber(defaultValue);
        return;
    }
    // The default is passed as text, so a missing entry is read back as the default.
    const std::string text = LocalSave::GetString(NUMBER_KEY + key_, fmt::format("{}", number_));
    const std::optional<double> amount = ParseNumber<double>(text);
    // False for text that did not parse, because an empty optional is not greater than or equal to
    // any number.
    const bool isAmount = amount >= 0.0;
    if (!isAmount)
        Log::Error("The stored {}{} is no amount: \"{}\"", NUMBER_KEY, key_, Log::Cut(text));
    const int stored = LocalSave::GetInt(UNITS_KEY + key_);
    const bool isUnitCount = stored >= 0 && stored <= MAX_UNITS;
    if (!isUnitCount)
        Log::Error("The stored {}{} is no unit count: {}", UNITS_KEY, key_, stored);

    // Either part alone means nothing: the default is an amount at unit 0.
    if (!isAmount || !isUnitCount) {
        // Replaces the faulty entry with the default, which the initializer list has already set
        // at unit 0.
        Save();
        return;
    }
    number_ = *amount;
    units_ = stored;
}

BigNumber::BigNumber(BigNumber&& other) noexcept
    : key_(std::exchange(other.key_, {})), number_(other.number_), units_(other.units_) {}

BigNumber& BigNumber::operator=(BigNumber&& other) noexcept {
    // An unbound source only gives its value, so this number keeps its own key and stores the
    // result. A bound source hands over its key as well, and nothing is written under the key held
    // here before.
    if (other.key_.empty())
        return SetNumber(other);
    key_ = std::exchange(other.key_, {});
    number_ = other.number_;
    units_ = other.units_;
    return *this;
}

BigNumber& BigNumber::SetNumber(double num, int unit) {
    // The unit is clamped before balancing, so counting it up cannot overflow. 45000 at unit 0
    // becomes 45 at unit 1.
    return Assign(Form{num, std::clamp(unit, 0, MAX_UNITS)}.Balanced());
}

BigNumber& BigNumber::SetNumber(const BigNumber& other) {
    return Assign(other.CurrentForm());
}

BigNumber& BigNumber::Add(const BigNumber& other) {
    // 500 at unit 0 plus 2 at unit 1 is 0.5 + 2 = 2.5 at unit 1.
    const int top = std::max(units_, other.units_);
    return SetNumber(Raised(number_, top - units_) + Raised(other.number_, top - other.units_), top);
}

BigNumber& BigNumber::Add(double value) {
    // The argument is a plain value, so it is first scaled to the present unit.
    return SetNumber(number_ + Raised(Finite(value), units_), units_);
}

BigNumber& BigNumber::Times(double factor) {
    const Form product{number_ * factor, units_};
    // A factor below 1 can push the mantissa under 1, which Balanced would leave alone: 2 at unit
    // 1 times 0.1 is 0.2, and Normal makes it 200 at unit 0. A negative factor gives zero.
    return Assign(factor >= 1.0 ? product.Balanced() : product.Normal());
}

BigNumber& BigNumber::Minus(const BigNumber& other) {
    Form rest = CurrentForm().Normal();
    const Form taken = other.CurrentForm().Normal();
    // Equal amounts end here too, so the subtraction below starts from the larger number and the
    // gap is not negative.
    if (!rest.Exceeds(taken))
        return ResetBigNum(0.0);
    if (const int gap = rest.units - taken.units; gap <= MAX_MINUS_GAP)
        rest.number -= Raised(taken.number, gap);
    return Assign(rest.Normal());
}

BigNumber& BigNumber::Divide(const BigNumber& other) {
    const Form dividend = CurrentForm().Normal();
    // Normal turns zero at any unit into the same form, so the exact test below finds it.
    const Form divisor = other.CurrentForm().Normal();
    if (divisor.number == 0.0)
        return ResetBigNum(0.0);
    const int units = dividend.units - divisor.units;
    return Assign(Form{Raised(dividend.number / divisor.number, -units), std::max(units, 0)}.Normal());
}

bool BigNumber::IsBiggerThan(const BigNumber& other) const {
    BalanceUnits();
    other.BalanceUnits();
    // Asks whether the other is not greater, so values that differ only by rounding count as equal
    // and give true.
    return !other.CurrentForm().Exceeds(CurrentForm());
}

bool BigNumber::IsBiggerAndNotEquals(const BigNumber& other) const {
    // Each call lowers the form again: 45 at unit 2 becomes 45000 at unit 1, then 45000000 at unit
    // 0. The value stays the same.
    other.FixUnit();
    FixUnit();
    return CurrentForm().Exceeds(other.CurrentForm());
}

bool BigNumber::ExactEquals(const BigNumber& other) const {
    // 1.23456 and 1.23458 at one unit both round to 12346 and are equal; 1.23454 gives 12345 and
    // is not.
    const auto rounded = [](Form form) { return Form{std::nearbyint(form.number * 1e4), form.units}; };
    return rounded(CurrentForm().Normal()) == rounded(other.CurrentForm().Normal());
}

double BigNumber::TurnToDoble() const {
    Form form = CurrentForm();
    while (form.CanLower())
        form = form.Lowered();
    if (form.units > 0)
        return LARGEST;
    Reshape(form);
    return number_;
}

std::string BigNumber::GetUnit() const {
    if (units_ < 1 || units_ > std::ssize(RefUnits::Rows()))
        return "";
    // Unit 0 has no suffix, so unit 1 asks for row 0.
    const RefUnits* row = RefUnits::GetRef(units_ - 1);
    return row ? row->Part : "";
}

bool BigNumber::IsPastTheUnits() const {
    const auto named = std::ssize(RefUnits::Rows());
    // With an empty table no number counts as past it, so amounts are written without a suffix.
    return named > 0 && units_ > named;
}

std::string BigNumber::ToRoundString() const {
    BalanceUnits();
    return IsPastTheUnits() ? PowerOfTenText(number_, units_) : WholeText(number_) + GetUnit();
}

std::string BigNumber::To3LengthString() const {
    BalanceUnits();
    if (IsPastTheUnits())
        return PowerOfTenText(number_, units_);
    return number_ < 100.0 ? fmt::format("{:.1f}{}", std::round(number_ * 10.0) / 10.0, GetUnit()) : ToRoundString();
}

std::string BigNumber::ToString() const {
    // A fraction would be rounded to 0 or 1: 0.5 at unit 1 is lowered to read "500". Larger
    // mantissas keep their form.
    if (number_ < 1.0)
        FixUnit();
    return IsPastTheUnits() ? PowerOfTenText(number_, units_) : Grouped(WholeText(number_)) + GetUnit();
}

BigNumber::Form BigNumber::CurrentForm() const {
    return {number_, units_};
}

BigNumber& BigNumber::Assign(Form form) {
    number_ = form.number;
    units_ = form.units;
    Save();
    return *this;
}

void BigNumber::BalanceUnits() const {
    Reshape(CurrentForm().Balanced());
}

void BigNumber::FixUnit() const {
    Reshape(CurrentForm().Lowered());
}

void BigNumber::Reshape(Form form) const {
    // An unchanged form returns early, so repeated comparisons and printing do not write to the
    // store each time.
    if (form == CurrentForm())
        return;
    number_ = form.number;
    units_ = form.units;
    Save();
}

void BigNumber::Save() const {
    if (key_.empty())
        return;
    // Fifteen digits drop the last rounding error, so 0.30000000000000004 is stored as 0.3. The
    // two entries belong together, as the constructor needs both.
    LocalSave::SetString(NUMBER_KEY + key_, fmt::format("{:.15g}", number_));
    LocalSave::SetInt(UNITS_KEY + key_, units_);
}

} // namespace lapfield
