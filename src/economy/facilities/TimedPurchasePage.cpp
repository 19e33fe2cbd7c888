/*
 * Shows a timed purchase and sells it, while the derived pages supply only the purchase, the path
 * of the time label and the list of benefits. Bind has to run in Init before the page opens,
 * because the other methods use the pointers and the button that it sets. SetDes fills the texts
 * that depend on the settings and on the free purchase; Refresh handles the price or free label,
 * the button and the time.
 */
#include "economy/facilities/TimedPurchasePage.h"

#include "economy/facilities/SuperManagerMgr.h"
#include "economy/facilities/UltraMgr.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/remote/JsonMgr.h"
#include "framework/util/ToolMgr.h"

#include <cmath>

namespace lapfield {

void TimedPurchasePage::OnOpen() {
    SetDes();
    Refresh();
    Listen<SendType::JsonFinish>({this, &TimedPurchasePage::SetDes});
    // Diamonds decide whether the button can buy, and new settings can change the price, so both
    // lead to a full Refresh.
    for (const Message<> change : {MessageOf<SendType::JsonFinish>, MessageOf<SendType::DiamondChange>})
        Listen(change, {this, &TimedPurchasePage::Refresh});
    Listen(purchase_->TimeChange(), {this, &TimedPurchasePage::OnTimeChange});
}

void TimedPurchasePage::Bind(TimedPurchase& purchase, std::string_view timeLabel) {
    purchase_ = &purchase;
    txtTime_ = &Owner().Need<Text>(timeLabel);
    btnDiamond_.emplace(
        Owner().Need("btnDiamond"), "btnCollect", [this] { OnBtnDiamondClick(); }, "btnCollectLock");
}

void TimedPurchasePage::SetDes() {
    std::string lines;
    std::string ticks;
    for (const std::string_view benefit : Benefits()) {
        // The ticks tell whether this is the first line, since they are never empty after one
        // pass, whatever the translation returns. Two benefits give two ticks with one line break
        // between them, which keeps both texts at the same number of lines.
        const std::string separator = ticks.empty() ? "" : "\n";
        lines += separator + RefLanguage::GetValue(benefit);
        ticks += separator + "<sprite=0>";
    }
    Owner().Need<Text>("txtDes").SetText(lines);
    Owner().Need<Text>("txtTicks").SetText(ticks);
    Owner().Need<Text>("btnDiamond/cost/txtDiamond").SetText(fmt::format("{}", purchase_->Price()));
    Owner().Need<Text>("txtTip").SetText(fmt::format("{} {} {}", RefLanguage::GetValue("Add Time"),
                                                     purchase_->OfferedTime(), RefLanguage::GetValue("s")));
}

void TimedPurchasePage::Refresh() {
    Owner().Need("btnDiamond/free").SetActive(purchase_->IsFirst());
    Owner().Need("btnDiamond/cost").SetActive(!purchase_->IsFirst());
    btnDiamond_->SetCanBuy(purchase_->CanBuy());
    // Remembers the second on display, rounded up, for OnTimeChange to compare with.
    shownSeconds_ = std::ceil(purchase_->TimeLeft());
    txtTime_->SetText(ToolMgr::Format3LengthTime(purchase_->TimeLeft()));
}

void TimedPurchasePage::OnTimeChange(float secondsLeft) {
    // The time changes every frame while it runs down, but the page is redrawn only when the
    // rounded second differs: 59.9 and 59.2 both give 60, and 59.0 gives 59.
    if (std::ceil(secondsLeft) != shownSeconds_)
        Refresh();
}

void TimedPurchasePage::OnBtnDiamondClick() {
    purchase_->TryBuy();
    // After the free purchase, the next one adds a different time.
    SetDes();
    Refresh();
}

void ManagerProxy::Init() {
    Bind(SuperManagerMgr::Instance(), "imgTimeBG/txtTime");
}

std::vector<std::string_view> ManagerProxy::Benefits() const {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    std::vector<std::string_view> benefits{"Auto upgrades and purchases", "Auto tap screen to speed up"};
    // The first two benefits are always listed; the others follow their remote switches, which are
    // read anew on each call, so SetDes picks up a change when the settings arrive.
    if (remote.saboteur_enable)
        benefits.emplace_back("Auto defense thief");
    if (remote.order_enable)
        benefits.emplace_back("Auto pick up orders");
    if (remote.free_fly_enbale)
        benefits.emplace_back("Auto click free fly bonus");
    return benefits;
}

void UltraProxy::Init() {
    Bind(UltraMgr::Instance(), "imgTime/txtTime");
}

// Fixed keys that depend on no remote switch, unlike the manager's list.
std::vector<std::string_view> UltraProxy::Benefits() const {
    return {"fly bonus", "double exp", "double gold", "double speed", "offline bonus"};
}

} // namespace lapfield
