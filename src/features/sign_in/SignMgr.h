// The daily sign-in: a ladder of seven days, of which the next can be collected once a calendar day. It never restarts.
#pragma once

#include "features/sign_in/SignInfo.h"
#include "framework/core/Singleton.h"
#include "framework/time/LocalDate.h"

namespace lapfield {

class SignMgr : public Singleton<SignMgr> {
public:
    void Init();

    /// Keeps the countdown while there is nothing to collect, and announces it as NewSignDayTimeChange.
    void Update();

    /// Brings every day up to date with the clock, and gives the one that can be collected now, if any.
    [[nodiscard]] const SignInfo* CanSignInfo();
    [[nodiscard]] bool HasCanSign() { return CanSignInfo() != nullptr; }

    /// Collects the day `mul` times over, provided that it can be collected.
    void TrySign(const SignInfo& info, int mul);

    /// The days collected so far.
    [[nodiscard]] int SignDay() const;
    [[nodiscard]] bool IsMaxSignDay() const;

    /// The list does not change after Init.
    [[nodiscard]] const std::vector<SignInfo>& SignInfoList() const { return signInfoList_; }
    [[nodiscard]] const std::string& NextDayTimeDes() const { return nextDayTimeDes_; }

private:
    void RefreshList();

    std::vector<SignInfo> signInfoList_;
    LocalDate lastSignedTime_;
    std::string nextDayTimeDes_;
};

} // namespace lapfield
