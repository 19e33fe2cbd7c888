/*
 * Fills the reward notice with a sprite and a translated text, and closes it on the confirm
 * button.
 */
#include "features/bonuses/RewardTipWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {

void RewardTipWindow::SetData(std::string_view spName, const std::string& des, float scale) {
    auto& imgIcon = Owner().Need<Image>("Root/content/imgIcon");
    ToolMgr::SetSprite(imgIcon, spName, "UI", true);
    // Applied on every call, so a scale from an earlier reward does not carry over.
    imgIcon.Owner().SetLocalScale(Vec3(scale));
    Owner().Need<Text>("Root/content/txtDes").SetText(RefLanguage::GetValue(des));
}

void RewardTipWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] { CloseWindow(); });
}

} // namespace lapfield
