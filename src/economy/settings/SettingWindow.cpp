/*
 * Runs a window that is either a settings page alone or two tabs with the sign-in in front.
 * InitCtrl finds the sign-in page and binds the buttons, so it must run before the opening and
 * closing steps, which use signProxy_. Each opening goes through Refresh, which picks the layout,
 * selects a page and updates the rating button.
 */
#include "economy/settings/SettingWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/sign_in/SignProxy.h"
#include "features/tutorial/TeachMgr.h"
#include "framework/core/AppSettings.h"
#include "framework/remote/JsonMgr.h"
#include "framework/ui/Tab.h"
#include "framework/util/ToolMgr.h"
#include "services/host/RateMgr.h"

namespace lapfield {
namespace {

constexpr const char* BTN_SIGN = "Root/mulPage/signPage";
constexpr const char* BTN_SETTING = "Root/mulPage/settingPage";
constexpr const char* BTN_CLOSE = "Root/CloseRoot/btnClose";
constexpr const char* BTN_SINGLE_CLOSE = "Root/CloseRoot/btnSingleClose";
constexpr const char* BTN_RATE = "Root/proxyRoot/SettingRoot/links/btnRate";
constexpr const char* BTN_PRIVACY = "Root/proxyRoot/SettingRoot/links/btnPrivacy";

} // namespace

bool SettingWindow::HasSignIn() {
    return JsonMgr::Instance().CurJsonInfo().sign_enable &&
           TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_SKIN)->HasTeach();
}

void SettingWindow::InitCtrl() {
    signProxy_ = &Owner().Need<SignProxy>("Root/proxyRoot/SignRoot");
    signProxy_->Init();
    Owner().Need(BTN_PRIVACY).SetActive(!AppSettings::Instance().privacyUrl.empty());

    BindButton(BTN_SIGN, [this] { Choose(SettingType::Sign); });
    BindButton(BTN_SETTING, [this] { Choose(SettingType::Setting); });
    BindClose(BTN_CLOSE);
    BindClose(BTN_SINGLE_CLOSE);
    BindButton(BTN_RATE, [this] {
        RateMgr::Instance().OpenRate();
        // Opening the prompt can change whether it may open again, so the button is redrawn at
        // once.
        RefreshRate();
    });
}

void SettingWindow::OnOpen() {
    signProxy_->OnOpen();
    Refresh();
}

void SettingWindow::OnClose() {
    BaseWindow::OnClose();
    signProxy_->OnClose();
}

void SettingWindow::Refresh() {
    // Asked on every opening, so the tabs appear once the sign-in has become available. Without
    // it, mulPage and btnClose are hidden, singlePage and btnSingleClose take their place, and the
    // settings page is chosen.
    const bool hasTabs = HasSignIn();
    Owner().Need("Root/mulPage").SetActive(hasTabs);
    Owner().Need(BTN_CLOSE).SetActive(hasTabs);
    Owner().Need("Root/singlePage").SetActive(!hasTabs);
    Owner().Need(BTN_SINGLE_CLOSE).SetActive(!hasTabs);
    Choose(hasTabs ? SettingType::Sign : SettingType::Setting);
    RefreshRate();
}

void SettingWindow::Choose(SettingType settingType) {
    const bool isSign = settingType == SettingType::Sign;
    ColorTab(Owner().Need(BTN_SIGN), isSign);
    ColorTab(Owner().Need(BTN_SETTING), !isSign);
    // Exactly one of the two pages is active after this. The sign-in page is switched off here
    // even when there are no tabs, so it does not stay up beside the settings.
    signProxy_->Owner().SetActive(isSign);
    Owner().Need("Root/proxyRoot/SettingRoot").SetActive(!isSign);
}

/// The prompt rests after each showing, and a lit button that did nothing would look broken.
void SettingWindow::RefreshRate() {
    const bool canRate = RateMgr::Instance().CanOpenRate();
    Owner().Need<Button>(BTN_RATE).SetEnabled(canRate);
    ToolMgr::SetSprite(Owner().Need<Image>(BTN_RATE), canRate ? "btnSure" : "btnLock");
}

} // namespace lapfield
