/*
 * Presents a waiting lump reward and turns the player's choice into a message with a multiplier.
 * SetData fills in the texts and decides whether the larger reward is free; closing sends 1, and
 * collecting sends AD_MULTIPLIER, at once or from the ad's callback. OfflineMgr and GradeMgr
 * listen for the two messages and pay the gold.
 */
#include "economy/level/CollectWindow.h"

#include "economy/facilities/UltraMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/numbers/BigNumber.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/AdButton.h"
#include "services/ads/Admanager.h"

namespace lapfield {
namespace {

constexpr int AD_MULTIPLIER = 3;

} // namespace

void CollectWindow::SetData(CollectType collectType, const BigNumber& num) {
    collectType_ = collectType;
    const bool isOffline = collectType == CollectType::Offline;
    Owner().Need<Text>("Root/BG/txtTitle").SetText(RefLanguage::GetValue(isOffline ? "Welcome Back" : "Level Up"));
    ToolMgr::SetSprite(Owner().Need<Image>("Root/img/imgIcon"), isOffline ? "icon_offline" : "icon_levelUp");
    Owner().Need<Text>("Root/img/gold/txtGold").SetText("+" + num.ToString());
    // An active ultra drops the ad for offline earnings alone; a level-up reward is never set free
    // here.
    Owner().Need<AdButton>("Root/btnCollect").SetFree(isOffline && UltraMgr::Instance().IsActiveUltra());
}

void CollectWindow::InitCtrl() {
    BindButton("Root/btnClose", [this] { OnBtnCloseClick(); });
    BindButton("Root/btnCollect", [this] { OnBtnCollectClick(); });
}

void CollectWindow::OnBtnCloseClick() {
    SettingsMgr::Instance().PlaySound(SoundType::Click);
    if (collectType_ == CollectType::LevelUp && JsonMgr::Instance().CurJsonInfo().interstitials_levelup)
        Admanager::Instance().ShowInterAD("level_up_close");
    // Closing still collects the reward, at its plain amount, so leaving the window does not
    // forfeit it.
    Collect(collectType_, 1);
}

void CollectWindow::OnBtnCollectClick() {
    if (Owner().Need<AdButton>("Root/btnCollect").IsFree()) {
        Collect(collectType_, AD_MULTIPLIER);
        return;
    }
    // Coming back from the ad may refill the window with offline earnings; the ad still pays what it was watched for.
    const BonusType reason = collectType_ == CollectType::LevelUp ? BonusType::LevelUp : BonusType::Offline;
    Admanager::Instance().ShowReward(reason, [this, watchedFor = collectType_] { Collect(watchedFor, AD_MULTIPLIER); });
}

void CollectWindow::Collect(CollectType collectType, int multiplier) {
    Send::SendMsg(collectType == CollectType::Offline ? MessageOf<SendType::CollectOffline>
                                                      : MessageOf<SendType::GradeUpClick>,
                  multiplier);
    // The window may have been refilled while the ad ran. If a level-up ad returns to a window
    // that now shows offline earnings, GradeUpClick goes out with 3 and the window stays open for
    // the offline reward.
    if (collectType == collectType_)
        CloseWindow();
    SettingsMgr::Instance().PlaySound(SoundType::Collect);
    ParticleMgr::Instance().CreateParticle(ParticleType::collect, ParticleMgr::SCREEN_CENTRE);
}

} // namespace lapfield
