/*
 * Shows a text, an icon and one of two marks for something newly gained. One form of SetData
 * remembers a refit, the other clears it for a road. On dismissal a remembered refit is announced
 * through RefitInfoChange, so its listeners update then and not when the window is filled.
 */
#include "economy/refits/UnlockWindow.h"

#include "economy/refits/RefRefit.h"
#include "economy/refits/RefitInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

void UnlockWindow::SetData(UnlockType type) {
    if (type == UnlockType::Road) {
        // A refit left from an earlier filling must be dropped, or dismissing the road notice
        // would announce that refit.
        refitInfo_ = nullptr;
        SetContent("Unlock a new road!", "icon_Road");
    }
    SetMark(true);
}

void UnlockWindow::SetData(const RefitInfo& refit, bool isSuper) {
    refitInfo_ = &refit;
    SetContent(isSuper ? "Upgrade a refit!" : "Unlock a new refit!", "Tip" + refit.GetIconDes());
    SetMark(isSuper);
}

void UnlockWindow::InitCtrl() {
    for (const char* button : {"btnBottomClose", "Root/btnClose", "Root/btnSure"})
        BindButton(button, [this] { OnBtnCloseClick(); });
}

void UnlockWindow::SetContent(std::string_view textKey, std::string_view icon) {
    Owner().Need<Text>("Root/content/txtDes").SetText(RefLanguage::GetValue(textKey));
    ToolMgr::SetSprite(Owner().Need<Image>("Root/content/imgIcon"), icon);
}

void UnlockWindow::SetMark(bool isSuper) {
    Owner().Need("Root/content/imgNew").SetActive(!isSuper);
    Owner().Need("Root/content/imgSuper").SetActive(isSuper);
}

void UnlockWindow::OnBtnCloseClick() {
    // This has to come before CloseWindow, because OnPreClose sets refitInfo_ to null and the
    // message needs its world and RefitID.
    if (refitInfo_)
        Send::SendMsg<SendType::RefitInfoChange>(refitInfo_->WorldID(), std::to_string(refitInfo_->Row().RefitID));
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    CloseWindow();
}

} // namespace lapfield
