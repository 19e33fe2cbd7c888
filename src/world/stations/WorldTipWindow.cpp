/*
 * Shows how far the player is from unlocking world 1 and pays out gold at the press of a button. A
 * saved flag carries the debt: opening the window sets it, taking the gold clears it, and WorldMgr
 * opens the window again at the start of battle while it is set.
 */
#include "world/stations/WorldTipWindow.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/storage/LocalSave.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr std::string_view WORLD_GIFT_OWED = "WORLD_GIFT_OWED";

} // namespace

bool WorldTipWindow::IsGiftOwed() {
    return LocalSave::GetBool(WORLD_GIFT_OWED);
}

void WorldTipWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] { OnBtnSureClick(); });
}

void WorldTipWindow::OnOpen() {
    LocalSave::SetBool(WORLD_GIFT_OWED, true);
    // Capped so that the label stops at 100%: a share of 1.2 shows as 100%, and 0.456 shows as
    // 46%.
    const float progress = std::min(WorldMgr::Instance().GetWorldInfo(1)->GetUnlcokProgress(), 1.0f);
    const std::string des = RefLanguage::GetValue("Unlock the next world progress");
    Owner().Need<Text>("Root/img/txtDes").SetText(fmt::format("{} {:.0f}%", des, std::round(progress * 100.0f)));
    Owner().Need<Text>("Root/img/gold/txtGold").SetText(WorldMgr::GetWorldRewardGold().ToRoundString());
}

void WorldTipWindow::OnBtnSureClick() {
    LocalSave::SetBool(WORLD_GIFT_OWED, false);
    CurrencyMgr::Instance().AddGold(WorldMgr::GetWorldRewardGold(), GoldType::Gold);
    CloseWindow();
    ParticleMgr::Instance().CreateParticle(ParticleType::collect, Vec3(0.0f, 0.0f, Canvas::DEPTH));
}

} // namespace lapfield
