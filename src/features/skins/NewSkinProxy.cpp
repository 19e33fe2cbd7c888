/*
 * Keeps the label of the new-car button current and swaps the main window for the showroom on a
 * click. The text is rebuilt on opening and at each GetNewSkinTimeChange, so SkinMgr's countdown
 * drives it.
 */
#include "features/skins/NewSkinProxy.h"

#include "economy/hud/MainWindow.h"
#include "engine/ui/Text.h"
#include "features/skins/SkinMgr.h"
#include "features/skins/SkinWindow.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

void OpenShowroom() {
    Send::SendMsg<SendType::OnBtnNewCarClick>();
    WindowMgr::Instance().CloseWindow<MainWindow>();
    WindowMgr::Instance().OpenWindow<SkinWindow>();
    Send::SendMsg<SendType::OpenNewSkin>();
}

} // namespace

void NewSkinProxy::Init() {
    txtTime_ = &Owner().Need<Text>("txtTime");
}

void NewSkinProxy::OnOpen() {
    Refresh();
    OnClick("", OpenShowroom);
    Listen<SendType::GetNewSkinTimeChange>({this, &NewSkinProxy::Refresh});
}

void NewSkinProxy::Refresh() {
    const SkinMgr& skins = SkinMgr::Instance();
    // While the wait runs, the time stands on a line of its own above the caption.
    const std::string wait = skins.IsNewSkinReady() ? "" : ToolMgr::Format3LengthTime(skins.GetNewTime()) + '\n';
    txtTime_->SetText(wait + RefLanguage::GetValue("Get New Car"));
}

} // namespace lapfield
