/*
 * Hands out new cars and runs the wait between free ones, driven by the messages that InitMsg
 * registers and by Update. A request passes from OnAddNewSkin through ChooseSkin and AddNewSkin to
 * SkinInfo::AddLevel, whose NewSkinChange comes back here and sets tempSkinInfo_ for the first-car
 * notice. After Init has restored the wait, its changes go through SetGetNewTime, which keeps it
 * from going negative, stores it and announces it.
 */
#include "features/skins/SkinMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/skins/SkinNotices.h"
#include "features/skins/SkinViews.h"
#include "framework/pool/ObjectPool.h"
#include "framework/storage/LocalSave.h"
#include "framework/time/TimeMgr.h"
#include "services/ads/Admanager.h"
#include "world/cars/CarMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <limits>

namespace lapfield {
namespace {

// In seconds: a free car starts a wait of two hours, and a watched ad takes one hour off.
constexpr float SKIN_COLD_TIME = 7200.0f;
constexpr float AD_MINUS_TIME = 3600.0f;
constexpr double DIAMOND_UNLOCK = 100.0;

// The first car is always the same, and the next few are drawn from a short list.
constexpr int FIRST_SKIN = 14;
constexpr int RANDOM_COUNT = 5;
// Skin indices. FIRST_SKIN is among them, so an early draw can raise the first car's level instead
// of unlocking another.
constexpr std::array RANDOM_LIST{6, 7, 8, 9, 12, 14, 15, 16, 17};

constexpr std::string_view GET_NEW_SKIN_TIME = "GET_NEW_SKIN_TIME";
constexpr std::string_view FIRST_GET_SKIN = "First_Get_Skin";
constexpr std::string_view HAS_CLICK_SKIN = "HAS_CLICK_SKIN";
constexpr std::string_view REWARD_COUNT = "RANDOM_SKIN_REWARD_COUNT";

} // namespace

void SkinMgr::Init() {
    skinRootGO_ = ObjectPool::Instance().Get("Skin", "SkinRoot", false);
    mainRootGO_ = ObjectPool::Instance().Get("Skin", "MainRoot", false);

    const float storedTime = LocalSave::GetFloat(GET_NEW_SKIN_TIME);
    // Keeps a stored wait within 0 to 7200 seconds. A NaN fails the comparison and becomes 0 as
    // well.
    getNewTime_ = storedTime > 0.0f ? std::min(storedTime, SKIN_COLD_TIME) : 0.0f;
    firstGetSkin_ = LocalSave::GetBool(FIRST_GET_SKIN, true);
    hasClickSkin_ = LocalSave::GetBool(HAS_CLICK_SKIN);
    rewardCount_ = LocalSave::GetInt(REWARD_COUNT);
    // Needs the restored wait: 5000 seconds stored and 1800 away leave 3200.
    OnRefreshOfflineTime(TimeMgr::Instance().GetOffTime());

    ShowShowroom(false);
    // A skin's position in the list equals its index, which AddNewSkin relies on.
    for (int index = 0; index < SKIN_COUNT; ++index)
        skinInfoList_.push_back(std::make_unique<SkinInfo>(index));
    InitMsg();
}

void SkinMgr::Update() {
    if (IsNewSkinReady())
        return;
    // Each step of the wait writes to storage and sends a message, so time is gathered to at least
    // a second first. The whole sum is then taken off, not a flat second: 1.02 gathered lowers the
    // wait by 1.02, and no time is lost.
    curTime_ += Time::DELTA;
    if (curTime_ >= 1.0f)
        SetGetNewTime(getNewTime_ - std::exchange(curTime_, 0.0f));
}

std::vector<const SkinInfo*> SkinMgr::GetUnlockNewSkinList() const {
    std::vector<const SkinInfo*> unlocked;
    for (const auto& skin : skinInfoList_) {
        if (skin->IsUnlock())
            unlocked.push_back(skin.get());
    }
    return unlocked;
}

bool SkinMgr::IsEnoughDiamond() const {
    return CurrencyMgr::Instance().IsEnoughGold(BigNumber(DIAMOND_UNLOCK), GoldType::Diamond);
}

bool SkinMgr::IsShowroomShown() const {
    return skinRootGO_ && skinRootGO_->IsActive();
}

bool SkinMgr::IsShowSkinTip() const {
    // Three cars against four unlocked skins gives true, four against four gives false.
    return CarMgr::Instance().GetCarCount(WorldMgr::Instance().WorldID()) < std::ssize(GetUnlockNewSkinList());
}

void SkinMgr::AddNewSkin(int index, int count) {
    if (index < 0 || index >= std::ssize(skinInfoList_)) {
        Log::Error("Skin index not exist : {}", index);
        return;
    }
    // Each level sends its own NewSkinChange. A count of zero or less changes nothing.
    for (int i = 0; i < count; ++i)
        skinInfoList_[index]->AddLevel();
}

void SkinMgr::InitMsg() {
    Send::RegisterMsg<SendType::AddNewSkin>({this, &SkinMgr::OnAddNewSkin});
    Send::RegisterMsg<SendType::AddSignSkin>({this, &SkinMgr::AddNewSkin});
    Send::RegisterMsg<SendType::OpenNewSkin>({this, &SkinMgr::OnOpenNewSkin});
    Send::RegisterMsg<SendType::CloseNewSkin>({this, &SkinMgr::OnCloseNewSkin});
    Send::RegisterMsg<SendType::NewSkinChange>({this, &SkinMgr::OnNewSkinChange});
    Send::RegisterMsg<SendType::WatchNewSkinAD>({this, &SkinMgr::OnWatchNewSkinAD});
    Send::RegisterMsg<SendType::ResetSkinCamera>({this, &SkinMgr::OnResetSkinCamera});
    Send::RegisterMsg<SendType::RefreshOfflineTime>({this, &SkinMgr::OnRefreshOfflineTime});
}

void SkinMgr::SetGetNewTime(float seconds) {
    if (seconds < 0.0f) {
        Send::SendMsg<SendType::NewSkinReady>();
        seconds = 0.0f;
    }
    getNewTime_ = seconds;
    LocalSave::SetFloat(GET_NEW_SKIN_TIME, seconds);
    Send::SendMsg<SendType::GetNewSkinTimeChange>(seconds);
}

void SkinMgr::ShowShowroom(bool isShown) {
    if (mainRootGO_)
        mainRootGO_->SetActive(!isShown);
    if (skinRootGO_)
        skinRootGO_->SetActive(isShown);
}

int SkinMgr::ChooseSkin() {
    // Tests and sets the flag in one step. It is saved too, so the fixed first car is not handed
    // out again after a restart.
    if (!std::exchange(hasClickSkin_, true)) {
        LocalSave::SetBool(HAS_CLICK_SKIN, true);
        return FIRST_SKIN;
    }
    // rewardCount_ already includes the car being chosen. Car 1 is fixed above, cars 2 to 5 come
    // from the short list, and from car 6 on the draw covers all skins. Sign-in cars go straight
    // to AddNewSkin and do not count.
    if (rewardCount_ <= RANDOM_COUNT)
        return RANDOM_LIST[Random::Range(0, static_cast<int>(RANDOM_LIST.size()))];
    return Random::Range(0, SKIN_COUNT);
}

void SkinMgr::OnAddNewSkin(CatchType catchType) {
    // A free request restarts the wait and relies on its sender having checked IsNewSkinReady, as
    // SkinWindow does. A diamond request that cannot be paid leaves before the count or the choice
    // is touched.
    if (catchType == CatchType::Free)
        SetGetNewTime(SKIN_COLD_TIME);
    else if (!CurrencyMgr::Instance().MinusGold(BigNumber(DIAMOND_UNLOCK), GoldType::Diamond))
        return;
    if (rewardCount_ < std::numeric_limits<int>::max())
        LocalSave::SetInt(REWARD_COUNT, ++rewardCount_);
    AddNewSkin(ChooseSkin(), 1);
}

void SkinMgr::OnCloseNewSkin() {
    ShowShowroom(false);
    // The order of the tests matters: without a car in this session the exchange is not reached,
    // and the notice stays due.
    if (!tempSkinInfo_ || !std::exchange(firstGetSkin_, false))
        return;
    LocalSave::SetBool(FIRST_GET_SKIN, false);
    WindowMgr::Instance().OpenWindow<NewCarWindow>();
    NewCarWindow::Instance().SetData(tempSkinInfo_->GetFactorToString());
    NewCarWindow::Instance().ShowCar(SkinViews::Instance().CarBody(tempSkinInfo_->SkinIndex()));
}

void SkinMgr::OnWatchNewSkinAD() {
    Admanager::Instance().ShowReward(BonusType::NewSkin, [this] { Reward(); });
}

void SkinMgr::OnResetSkinCamera() {
    if (IsShowSkinTip())
        WindowMgr::Instance().OpenWindow<SkinTipWindow>();
}

void SkinMgr::OnRefreshOfflineTime(std::int64_t secondsAway) {
    // A clock that was set back must not start or lengthen the wait.
    SetGetNewTime(getNewTime_ - static_cast<float>(std::max<std::int64_t>(secondsAway, 0)));
}

void SkinMgr::Reward() {
    // With 1800 seconds left this passes -1800, which SetGetNewTime announces as ready and stores
    // as 0.
    SetGetNewTime(getNewTime_ - AD_MINUS_TIME);
}

} // namespace lapfield
