/*
 * Works out whether a sign-in day can be collected and pays its reward.
 */
#include "features/sign_in/SignInfo.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/settings/SettingWindow.h"
#include "features/sign_in/SignTipWindow.h"

#include <algorithm>
#include <limits>

namespace lapfield {

void SignInfo::Refresh(int signDay, int dayInterval) {
    // With 3 days collected, days 1 to 3 are Signed, day 4 is CanSign once a calendar day has
    // passed, and day 5 stays locked.
    if (refSign_.DayID <= signDay)
        signState_ = SignState::Signed;
    else if (refSign_.DayID - 1 == signDay && dayInterval > 0)
        signState_ = SignState::CanSign;
    else
        signState_ = SignState::SignLock;
}

void SignInfo::Reward(int mul) const {
    // Capping before multiplying keeps the product within int, and a negative reward pays 0. `mul`
    // must be at least 1, as it is also the divisor.
    const int amount = std::clamp(refSign_.RewardNum, 0, std::numeric_limits<int>::max() / mul) * mul;
    if (IsDiamond())
        CurrencyMgr::Instance().AddGold(amount, GoldType::Diamond);
    else
        Send::SendMsg<SendType::AddSignSkin>(refSign_.SkinID, amount);
    WindowMgr::Instance().CloseWindow<SettingWindow>();
    WindowMgr::Instance().OpenWindow<SignTipWindow>();
    SignTipWindow::Instance().SetData(*this, amount);
}

} // namespace lapfield
