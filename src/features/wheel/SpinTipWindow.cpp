/*
 * Holds one won prize as a borrowed pointer, from Show until a button press leads to Collect,
 * which announces it on the message bus and starts a particle effect for gold or diamonds. A set
 * pointer means that the prize is still owed, so the segment must stay alive until then.
 */
#include "features/wheel/SpinTipWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/wheel/SpinInfo.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/util/ToolMgr.h"

namespace lapfield {
namespace {

constexpr float GOLD_ICON_SCALE = 2.0f;

} // namespace

void SpinTipWindow::Show(const SpinInfo& segment) {
    SpinTipWindow& window = Instance();
    if (window.spinInfo_)
        window.Collect();
    window.SetData(segment);
    WindowMgr::Instance().OpenWindow<SpinTipWindow>();
}

void SpinTipWindow::InitCtrl() {
    for (const char* button : {"Root/btnSure", "Root/btnClose"})
        BindButton(button, [this] { OnBtnClick(); });
}

void SpinTipWindow::SetData(const SpinInfo& segment) {
    spinInfo_ = &segment;
    const RewardData reward = segment.GetRewardData();
    Owner().Need<Text>("Root/content/txtDes").SetText(reward.iconDes);
    auto& icon = Owner().Need<Image>("Root/content/imgIcon");
    ToolMgr::SetSprite(icon, reward.iconName, "UI", true);
    icon.Owner().SetLocalScale(Vec3(segment.IsGold() ? GOLD_ICON_SCALE : 1.0f));
}

void SpinTipWindow::OnBtnClick() {
    CloseWindow();
    if (spinInfo_)
        Collect();
    else
        Log::Error("Spin info is null!");
}

void SpinTipWindow::Collect() {
    // Emptied before the message goes out: handlers run inside SendMsg, and one that called Show
    // would otherwise collect this prize a second time.
    const RefSpin& row = std::exchange(spinInfo_, nullptr)->Row();
    // The amount is not added here; that is left to the handlers of this message.
    Send::SendMsg<SendType::RewardSpinResult>(&row);
    if (row.RewardType == RewardType::Gold)
        ParticleMgr::Instance().CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
    else if (row.RewardType == RewardType::Diamond)
        ParticleMgr::Instance().CreateParticle(ParticleType::CollectSuper, ParticleMgr::SCREEN_CENTRE);
}

} // namespace lapfield
