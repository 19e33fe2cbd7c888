// An amount of any size, such as gold or experience: a mantissa times a power of 1000.
#pragma once

#include <string>

namespace lapfield {

/// One value has many forms: 45 at unit 1 is 45000 at unit 0. It is balanced when its mantissa is below 1000. Const
/// operations keep the value but may change the form, which shows only in ToString and in the store.
///
/// Amounts are not negative and always finite: an operand that is infinite counts as the largest double, NaN as 0.
class BigNumber {
public:
    BigNumber() = default;
    BigNumber(double value) { SetNumber(value); }

    /// Bound to a name in the store: starts from what is stored there and writes every change back.
    BigNumber(std::string key, double defaultValue);

    /// A copy is unbound, and assigning to a bound number stores the new value. Only moving hands a binding on.
    BigNumber(const BigNumber& other) : number_(other.number_), units_(other.units_) {}
    BigNumber(BigNumber&& other) noexcept;
    BigNumber& operator=(const BigNumber& other) { return SetNumber(other); }
    BigNumber& operator=(BigNumber&& other) noexcept;

    [[nodiscard]] double Number() const { return number_; }
    [[nodiscard]] int Units() const { return units_; }

    BigNumber& ResetBigNum(double value) { return SetNumber(value); }
    BigNumber& SetNumber(double num, int unit = 0);

    /// Takes the other's form as well as its value.
    BigNumber& SetNumber(const BigNumber& other);

    BigNumber& Add(const BigNumber& other);
    BigNumber& Add(double value);
    BigNumber& Times(double factor);

    /// Stops at zero. An amount more than five units smaller than this one is too small to count.
    BigNumber& Minus(const BigNumber& other);

    /// Division by zero gives zero.
    BigNumber& Divide(const BigNumber& other);

    /// Greater or equal. Balances both numbers.
    [[nodiscard]] bool IsBiggerThan(const BigNumber& other) const;

    /// Strictly greater. Lowers both numbers by one unit, which is why a lap's earnings read "45,000" and not "45K".
    [[nodiscard]] bool IsBiggerAndNotEquals(const BigNumber& other) const;

    /// Equal to four decimal places of the mantissa.
    [[nodiscard]] bool ExactEquals(const BigNumber& other) const;

    /// The plain value, or the largest double for one beyond it. Lowers the number to unit 0.
    double TurnToDoble() const;

    /// The suffix of the present unit, such as "K".
    [[nodiscard]] std::string GetUnit() const;

    /// "532K". Balances the number. Past the last suffix of the table, where only a hostile save can take a number,
    /// this and the next two give it as a power of ten: "1.5e250".
    [[nodiscard]] std::string ToRoundString() const;

    /// "5.0K", "12.3K" or "532K". Balances the number.
    [[nodiscard]] std::string To3LengthString() const;

    /// The present form, as in "45,000K".
    [[nodiscard]] std::string ToString() const;

    BigNumber operator+(const BigNumber& other) const { return BigNumber(*this).Add(other); }
    BigNumber operator-(const BigNumber& other) const { return BigNumber(*this).Minus(other); }
    BigNumber operator*(double factor) const { return BigNumber(*this).Times(factor); }
    BigNumber& operator/=(const BigNumber& other) { return Divide(other); }
    bool operator>=(const BigNumber& other) const { return IsBiggerThan(other); }
    bool operator>(const BigNumber& other) const { return !ExactEquals(other) && IsBiggerThan(other); }

private:
    struct Form;

    [[nodiscard]] Form CurrentForm() const;
    BigNumber& Assign(Form form);
    void BalanceUnits() const;
    [[nodiscard]] bool IsPastTheUnits() const;
    /// Lowers the number by one unit, if it has one.
    void FixUnit() const;
    void Reshape(Form form) const;
    void Save() const;

    std::string key_; ///< Empty when unbound.
    mutable double number_ = 0.0;
    mutable int units_ = 0;
};

} // namespace lapfield
