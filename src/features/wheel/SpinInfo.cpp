/*
 * Turns a segment's kind of prize into an icon name and a translated text, either a bonus with its
 * seconds or an amount.
 */
#include "features/wheel/SpinInfo.h"

#include "features/bonuses/BonusMgr.h"
#include "features/wheel/SpinMgr.h"
#include "framework/language/RefLanguage.h"

namespace lapfield {
namespace {

std::string BonusDes(std::string_view name) {
    return RefLanguage::GetValue(name) + " " + RefLanguage::Format("+ {0}s", BonusMgr::TOTAL_BONUS_TIME);
}

std::string AmountDes(std::string_view name, const std::string& amount) {
    return RefLanguage::GetValue(name) + " x" + amount;
}

} // namespace

RewardData SpinInfo::GetRewardData() const {
    switch (refSpin_.RewardType) {
    case RewardType::Speed:
        return {"BonusSpeedBig", BonusDes("Double Speed")};
    case RewardType::DoubleGold:
        return {"BonusGoldBig", BonusDes("Double Gold")};
    case RewardType::Exp:
        return {"BonusEXPBig", BonusDes("Double Exp")};
    case RewardType::Gold:
        // This is the same stored number that GetSpinReward pays, so text and payout agree as long
        // as GetSpinGoldNum does not value it again in between.
        return {"icon_Price", AmountDes("Earning", SpinMgr::Instance().SpinNum().To3LengthString())};
    case RewardType::Diamond:
        return {"bonusDiamond", AmountDes("Diamond", std::to_string(refSpin_.RewardNum))};
    }
    // Reached only with a value outside the enum; icon and text are then empty.
    return {};
}

} // namespace lapfield
