/*
 * Keeps two balances and picks one by GoldType: Diamond means superGold_, and Gold means
 * currentGold_. Adding and spending follow the same path, which is to check the amount, change the
 * balance, then send the message for that currency. Init must run before either balance is used.
 */
#include "economy/currency/CurrencyMgr.h"

#include "framework/core/Send.h"

namespace lapfield {
namespace {

constexpr double DEFAULT_GOLD = 45.0;
constexpr const char* CURRENT_NAME = "CURRENT_NAME";
constexpr const char* SUPER_NAME = "SUPER_NAME";

void GoldChange(GoldType type) {
    // Sent after the balance has changed, so a handler that reads it gets the new amount.
    Send::SendMsg(type == GoldType::Diamond ? MessageOf<SendType::DiamondChange> : MessageOf<SendType::GoldChange>);
}

} // namespace

void CurrencyMgr::Init() {
    currentGold_ = BigNumber(CURRENT_NAME, DEFAULT_GOLD);
    superGold_ = BigNumber(SUPER_NAME, 0.0);
}

void CurrencyMgr::AddGold(const BigNumber& addGold, GoldType type) {
    if (!addGold.IsBiggerAndNotEquals(BigNumber(0.0)))
        return;
    (type == GoldType::Diamond ? superGold_ : currentGold_).Add(addGold);
    GoldChange(type);
}

bool CurrencyMgr::MinusGold(const BigNumber& minusGold, GoldType type) {
    // Checked before subtracting, so a refused purchase leaves no trace and sends no message.
    if (!IsEnoughGold(minusGold, type))
        return false;
    (type == GoldType::Diamond ? superGold_ : currentGold_).Minus(minusGold);
    GoldChange(type);
    return true;
}

bool CurrencyMgr::IsEnoughGold(const BigNumber& minusGold, GoldType type) const {
    // An exact match is enough: with 45 gold, a price of 45 is paid and leaves 0.
    return (type == GoldType::Diamond ? superGold_ : currentGold_) >= minusGold;
}

} // namespace lapfield
