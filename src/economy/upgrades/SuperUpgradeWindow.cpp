/*
 * Shows the offered upgrade and turns the player's choice into one of two messages before closing.
 */
#include "economy/upgrades/SuperUpgradeWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

namespace lapfield {

void SuperUpgradeWindow::SetData(DataType offered) {
    // The kind's name serves both as the end of the sprite name and as the language key.
    const std::string name(EnumName(offered));
    ToolMgr::SetSprite(Owner().Need<Image>("Root/img/imgIcon"), "icon" + name);
    Owner().Need<Text>("Root/img/txtName").SetText(RefLanguage::GetValue(name));
}

void SuperUpgradeWindow::InitCtrl() {
    BindButton("Root/btnNoThank", [this] { Answer(MessageOf<SendType::TryRewardNormalUpgrade>); });
    // The tap alone neither answers nor closes; both wait for the callback given to ShowReward.
    BindButton("Root/btnAD", [this] {
        Admanager::Instance().ShowReward(BonusType::SuperUpgrade,
                                         [this] { Answer(MessageOf<SendType::TryRewardSuperUpgrade>); });
    });
}

void SuperUpgradeWindow::Answer(Message<> answer) {
    Send::SendMsg(answer);
    CloseWindow();
}

} // namespace lapfield
