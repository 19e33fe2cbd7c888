// One day of the sign-in ladder: whether it can be collected, and what it pays.
#pragma once

#include "features/sign_in/RefSign.h"

namespace lapfield {

enum class SignState { CanSign, Signed, SignLock };

class SignInfo {
public:
    explicit SignInfo(const RefSign& refSign) : refSign_(refSign) {}

    [[nodiscard]] const RefSign& Row() const { return refSign_; }
    [[nodiscard]] SignState State() const { return signState_; }
    [[nodiscard]] bool CanSign() const { return signState_ == SignState::CanSign; }
    [[nodiscard]] bool IsDiamond() const { return refSign_.SignType == SignType::Diamond; }

    /// `signDay` days are collected, the last of them `dayInterval` calendar days ago.
    void Refresh(int signDay, int dayInterval);

    /// Pays `mul` times, and shows that in place of the settings window.
    void Reward(int mul) const;

private:
    const RefSign& refSign_;
    SignState signState_ = SignState::SignLock;
};

} // namespace lapfield
