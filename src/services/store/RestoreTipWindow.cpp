/*
 * Shows a waiting text and a loading image until PurchaseRestoreResult arrives or the wait runs
 * out, then swaps the image for the button that closes the window. The button's active state
 * doubles as the sign that the wait is over, so no separate flag is kept.
 */
#include "services/store/RestoreTipWindow.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"

namespace lapfield {
namespace {

constexpr float MAX_WAIT = 10.0f; // Seconds.

} // namespace

void RestoreTipWindow::InitCtrl() {
    imgLoad_ = &Owner().Need("Root/BG/imgLoad");
    txtDes_ = &Owner().Need<Text>("Root/BG/txtDes");
    btnSure_ = &Owner().Need("Root/btnSure");
    BindButton("Root/btnSure", [this] { CloseWindow(); });
}

void RestoreTipWindow::InitMsg() {
    subscriptions_.Listen<SendType::PurchaseRestoreResult>({this, &RestoreTipWindow::OnRestoreResult});
}

void RestoreTipWindow::OnOpen() {
    time_ = 0.0f;
    txtDes_->SetText(RefLanguage::GetValue("Waiting for server..."));
    // Hiding the button is also what lets OnFrame count again.
    SetWaiting(true);
}

void RestoreTipWindow::OnFrame() {
    if (btnSure_->IsActive())
        return;
    time_ += Time::DELTA;
    // A timeout changes only the image and the button; the text stays as it was.
    if (time_ >= MAX_WAIT)
        SetWaiting(false);
}

void RestoreTipWindow::OnRestoreResult(bool restored) {
    txtDes_->SetText(restored ? RefLanguage::GetValue("Purchase restored!")
                              : RefLanguage::GetValue("No purchase found.") + "\n" +
                                    RefLanguage::GetValue("Please check your Apple ID."));
    SetWaiting(false);
}

void RestoreTipWindow::SetWaiting(bool isWaiting) {
    imgLoad_->SetActive(isWaiting);
    btnSure_->SetActive(!isWaiting);
}

} // namespace lapfield
