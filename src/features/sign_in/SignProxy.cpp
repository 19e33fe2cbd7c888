/*
 * Draws the state of the ladder and passes the collect buttons on to SignMgr. Init wires the list
 * and the buttons once, while each opening redraws and subscribes again. A successful collection
 * comes back as SignDayChange, which runs Refresh and so picks the next canSignInfo_.
 */
#include "features/sign_in/SignProxy.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/sign_in/SignMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr int AD_MULTIPLIER = 2;

} // namespace

void SignProxy::Init() {
    Object& page = Owner();
    signProxyList_.Bind(page.Need("Days/item"), page.Need("Days"));
    page.Need<Button>("Collect/btnCollect").onClick.Connect(*this, [this] { Collect(1); });
    page.Need<Button>("Collect/btnCollectDouble").onClick.Connect(*this, [this] {
        // The doubled collection waits for the ad's callback, and canSignInfo_ is read only then.
        Admanager::Instance().ShowReward(BonusType::Sign, [this] { Collect(AD_MULTIPLIER); });
    });
}

void SignProxy::OnOpen() {
    Refresh();
    subscriptions_.Clear(); // A window that is opened while it fades out gets no OnClose.
    subscriptions_.Listen<SendType::RefreshDaily>({this, &SignProxy::Refresh});
    subscriptions_.Listen<SendType::SignDayChange>({this, &SignProxy::Refresh});
    subscriptions_.Listen<SendType::NewSignDayTimeChange>({this, &SignProxy::RefreshTime});
}

void SignProxy::Refresh() {
    SignMgr& ladder = SignMgr::Instance();
    // Must come before Show, because CanSignInfo also refreshes the entries that the list
    // displays.
    canSignInfo_ = ladder.CanSignInfo();
    signProxyList_.Show(ladder.SignInfoList());
    Owner().Need("Collect").SetActive(canSignInfo_ != nullptr);
    // CanSignInfo gives null once the ladder is full, so just one of Collect, Tips and Done is
    // active.
    Owner().Need("Tips").SetActive(!canSignInfo_ && !ladder.IsMaxSignDay());
    Owner().Need("Done").SetActive(ladder.IsMaxSignDay());
    RefreshTime();
}

void SignProxy::RefreshTime() {
    Owner().Need<Text>("Tips/imgTimeBG/txtTime").SetText(SignMgr::Instance().NextDayTimeDes());
}

void SignProxy::Collect(int mul) {
    if (canSignInfo_)
        SignMgr::Instance().TrySign(*canSignInfo_, mul);
    else
        Log::Error("canSignView is null");
}

} // namespace lapfield
