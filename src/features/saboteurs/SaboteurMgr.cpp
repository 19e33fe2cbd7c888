/*
 * Counts down to the next saboteur, starts him and handles the messages that end his work. Update
 * runs the countdown while IsCountingDown allows it, then steps the SaboteurInfo that Init
 * created. At zero a saved flag decides: the first time a warning opens and ConfirmStopSaboteur
 * leads on to ShowSaboteur, afterwards ShowSaboteur is called directly.
 */
#include "features/saboteurs/SaboteurMgr.h"

#include "economy/level/GradeMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/saboteurs/SaboteurWindows.h"
#include "framework/pool/ObjectPool.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"
#include "world/paths/Spliner.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* TIP_SABOTEUR = "TIP_SABOTEUR";
constexpr const char* TIP_REPAIR = "TIP_REPAIR";

const Splining::Spliner* TakePath() {
    Object* path = ObjectPool::Instance().Get("Road", "SaboreturPath", false);
    const auto* spliner = path ? path->Get<Splining::Spliner>() : nullptr;
    if (!spliner)
        Log::Error("saboteur Path is null!");
    return spliner;
}

} // namespace

void SaboteurMgr::Init() {
    isTipRepair_ = LocalSave::GetBool(TIP_REPAIR, true);
    isTipSaboteur_ = LocalSave::GetBool(TIP_SABOTEUR, true);
    ResetShowTime();
    saboteurInfo_.emplace(TakePath());

    Send::RegisterMsg<SendType::RepairRoad>({this, &SaboteurMgr::OnRepairRoad});
    Send::RegisterMsg<SendType::JsonFinish>({this, &SaboteurMgr::ResetShowTime});
    for (const Message<> stop :
         {MessageOf<SendType::CheckADReady>, MessageOf<SendType::RewardADClose>, MessageOf<SendType::ClickSaboteur>})
        Send::RegisterMsg(stop, {this, &SaboteurMgr::ClickSaboteur});
    Send::RegisterMsg<SendType::ConfirmStopSaboteur>({this, &SaboteurMgr::ShowSaboteur});
}

void SaboteurMgr::Update() {
    if (IsCountingDown())
        CountDown();
    saboteurInfo_->Updata();
}

void SaboteurMgr::AutoRunData() {
    // Damage is left alone too, since ClickSaboteur would clear it.
    if (State() == SaboteurState::Wait)
        ClickSaboteur();
}

float SaboteurMgr::GetDestorySpeed() const {
    if (!IsDestory())
        return 1.0f;
    // The setting is the share of speed taken away: 0.3 leaves 0.7. The clamp turns 1.5 into a
    // factor of 0 instead of a negative one.
    return 1.0f - std::clamp(JsonMgr::Instance().CurJsonInfo().saboteur_slowspeed, 0.0f, 1.0f);
}

void SaboteurMgr::SetIsTipRepair(bool isTipRepair) {
    isTipRepair_ = isTipRepair;
    LocalSave::SetBool(TIP_REPAIR, isTipRepair);
}

bool SaboteurMgr::IsCountingDown() const {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    // The time stands still until the state is None again, so the interval runs from the end of
    // one visit to the start of the next. A negative saboteur_frequency turns the visits off.
    return State() == SaboteurState::None && !isWarning_ && curShowTime_ >= 0.0f && remote.saboteur_enable &&
           remote.saboteur_level <= static_cast<float>(GradeMgr::Instance().CurGrade());
}

void SaboteurMgr::CountDown() {
    curShowTime_ -= Time::DELTA;
    if (curShowTime_ > 0.0f)
        return;
    if (isTipSaboteur_)
        OpenWarning();
    else
        ShowSaboteur();
}

void SaboteurMgr::OpenWarning() {
    // The flag is saved before the window opens, so the warning is not repeated if the player
    // never closes it. isWarning_ holds the countdown until ShowSaboteur clears it.
    isTipSaboteur_ = false;
    LocalSave::SetBool(TIP_SABOTEUR, false);
    isWarning_ = true;
    WindowMgr::Instance().OpenWindow<TipSaboteurWindow>();
}

void SaboteurMgr::ShowSaboteur() {
    isWarning_ = false;
    // Starting over a damaged road would stop its timer, and the cars would stay slow.
    if (State() != SaboteurState::None)
        return;
    ResetShowTime();
    saboteurInfo_->StartMove();
    Send::SendMsg<SendType::ShowSaboteur>(&*saboteurInfo_);
}

void SaboteurMgr::ClickSaboteur() {
    // Clears whatever stage is running, damage included, and HideSaboteur goes out even when
    // nobody is there.
    saboteurInfo_->ClearData();
    Send::SendMsg<SendType::HideSaboteur>();
}

void SaboteurMgr::ResetShowTime() {
    // Also runs on JsonFinish, where the new frequency replaces whatever time was left.
    curShowTime_ = JsonMgr::Instance().CurJsonInfo().saboteur_frequency;
}

} // namespace lapfield
