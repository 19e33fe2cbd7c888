#include "features/flying/FlyBonusProxy.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/bonuses/BonusMgr.h"
#include "features/flying/FlyConfirmWindow.h"
#include "framework/remote/JsonMgr.h"
#include "framework/util/ToolMgr.h"
#include "services/ads/Admanager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr int SKIN_COUNT = 4;
constexpr float ANIM_TIME = 4.0f;
constexpr float WAIT_TIME = 3.0f;
constexpr float REWARD_DISAPPEAR_TIME = 45.0f;
constexpr float IN_OUT_TIME = 2.0f;
constexpr float TILT_ANGLE = -45.0f;
constexpr float TILT_TIME = 0.25f;

constexpr float Z = Canvas::DEPTH;
constexpr Vec3 SPAWN_POS{4.0f, 0.0f, Z};
constexpr std::array<Vec3, 6> POS_LIST{
    {{0.0f, 0.0f, Z}, {0.0f, 2.5f, Z}, {-2.0f, 2.5f, Z}, {2.0f, 2.5f, Z}, {-2.0f, 3.0f, Z}, {2.0f, 3.0f, Z}}};

constexpr int PATH_POINTS = 5;
constexpr float PATH_RISE = 1.2f;
constexpr float MIN_WAVE = 0.05f;
constexpr float MAX_WAVE = 0.15f;

// In canvas units.
constexpr float LANE_X = 170.0f;   ///< From the middle: the badge hovers between the columns of side buttons.
constexpr float LANE_TOP = 285.0f; ///< From the top: and below the order badge and the new-car button.
constexpr float LANE_LOW = 60.0f;  ///< Below the middle: the place in the middle, so that it leaves the station's
                                   ///< counters clear above it.
constexpr float UNSEEN_X = 480.0f; ///< From the middle: here all of it is off screen.

/// World units follow the screen's height, so on a phone the outer points lie on the side buttons or past the edge,
/// and on a tablet the badge in the middle would reach the station's counters.
Vec3 InLane(Vec3 point) {
    const float side = LANE_X * Canvas::Unit();
    const float top = Canvas::HALF_HEIGHT - LANE_TOP * Canvas::Unit();
    const float y = point.y > 0.0f ? std::min(point.y, top) : -LANE_LOW * Canvas::Unit();
    return {std::clamp(point.x, -side, side), y, point.z};
}

/// On a tablet the spawn point is barely off screen, and part of the badge would show.
Vec3 SpawnPos() {
    return {std::max(SPAWN_POS.x, UNSEEN_X * Canvas::Unit()), SPAWN_POS.y, SPAWN_POS.z};
}

/// Rises, and waves up and down on the way across.
std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end) {
    const float height = PATH_RISE * start.y;
    std::vector<Vec3> points{{start.x, height, start.z}};
    for (int i = 1; i < PATH_POINTS - 1; ++i) {
        const float wave = Random::Range(MIN_WAVE, MAX_WAVE);
        const float x = points.back().x + (end.x - start.x) / PATH_POINTS;
        points.emplace_back(x, i % 2 == 1 ? height + wave : height - wave, Z);
    }
    points.push_back(end);
    return points;
}

/// How many times a free badge's gold the ad pays, as in "X5"; empty where that is no factor to boast of.
std::string AdFactorText() {
    const float multiplier = JsonMgr::Instance().CurJsonInfo().free_fly_multiplier;
    const float factor = multiplier > 0.0f ? std::floor(1.0f / multiplier) : 0.0f;
    return factor >= 1.0f && std::isfinite(factor) ? fmt::format("X{:.0f}", factor) : "";
}

} // namespace

std::string FlyBonusProxy::SpriteName(int skinIndex) {
    return fmt::format("flyBonus_0{}", skinIndex);
}

void FlyBonusProxy::Init() {
    txtTime_.emplace(Owner().Need<Text>("ImageTimeBG/txtTime"));
    imgFill_ = &Owner().Need<Image>("ImageTimeBG/ImageTimeSlider");
    repePos_ = POS_LIST.back();
    Owner().SetActive(false);
}

void FlyBonusProxy::OnOpen() {
    OnClick("", [this] { OnBtnRewardClick(); });
    Listen<SendType::CheckADReady>({this, &FlyBonusProxy::OnCheckADReady});
    Listen<SendType::ShowFlyBonus>({this, &FlyBonusProxy::OnShowFlyBonus});
    Listen<SendType::SuperMgrClickFly>({this, &FlyBonusProxy::OnSuperMgrClickFly});
    Resume();
}

void FlyBonusProxy::OnClose() {
    Halt();
    HudPart::OnClose();
}

void FlyBonusProxy::OnFrame() {
    if (isRecycle_)
        return;
    const float timeLeft = std::max(0.0f, REWARD_DISAPPEAR_TIME - static_cast<float>(Time::Now() - startTime_));
    txtTime_->SetTime(timeLeft);
    imgFill_->fillAmount = timeLeft / REWARD_DISAPPEAR_TIME;
    if (timeLeft <= 0.0f)
        Recycle();
}

void FlyBonusProxy::Resume() {
    if (!BonusMgr::Instance().Fly().IsBadgeOut()) // The super manager may have taken it meanwhile.
        Owner().SetActive(false);
    else if (isRecycle_)
        Recycle();
    else
        RepeMove();
}

void FlyBonusProxy::Reset() {
    Owner().Need<Text>("txtGold").SetText("+" + BonusMgr::Instance().GetShowFlyNum().ToRoundString());
    RandomPos();
    isRecycle_ = false;
    startTime_ = Time::Now();
    Halt();
    Owner().SetPosition(SpawnPos());
    SetDir(1);
    Owner().SetActive(true);
    moveTW_ =
        Tween::Move(Owner(), InLane(repePos_), IN_OUT_TIME).SetEase(Ease::InOutQuad).OnComplete([this] { RepeMove(); });
}

void FlyBonusProxy::RandomPos() {
    const Vec3 last = repePos_;
    while (repePos_ == last)
        repePos_ = POS_LIST[Random::Range(0, static_cast<int>(POS_LIST.size()))];
}

void FlyBonusProxy::SetDir(int dir) {
    dir_ = dir;
    const Quat tilt = FromEuler({0.0f, 0.0f, dir == 1 ? TILT_ANGLE : 0.0f});
    Tween::LocalRotate(Owner(), tilt, TILT_TIME).SetEase(Ease::InOutQuart);
}

void FlyBonusProxy::RepeMove() {
    RandomPos();
    SetDir(-dir_);
    moveTW_ = FlyTo(InLane(repePos_), ANIM_TIME);
    coMove_ = StartRoutine(CoMove());
}

Routine FlyBonusProxy::CoMove() {
    co_await Seconds{ANIM_TIME + WAIT_TIME};
    RepeMove();
}

void FlyBonusProxy::Recycle() {
    isRecycle_ = true;
    Halt();
    moveTW_ = FlyTo(SpawnPos(), IN_OUT_TIME).OnComplete([this] { StopAnim(); });
}

Tween FlyBonusProxy::FlyTo(Vec3 target, float seconds) {
    target.x *= static_cast<float>(dir_);
    const std::vector<Vec3> path = GetMovePath(Owner().Position(), target);
    return Tween::Path(Owner(), path, seconds, PathType::CatmullRom).SetEase(Ease::InOutQuad);
}

void FlyBonusProxy::Halt() {
    moveTW_.Kill();
    coMove_.Stop();
}

void FlyBonusProxy::StopAnim() {
    Halt();
    Send::SendMsg<SendType::ResetFlyBonus>();
    Owner().SetActive(false);
}

void FlyBonusProxy::OnShowFlyBonus(bool isFree) {
    isFree_ = isFree;
    skinIndex_ = Random::Range(0, SKIN_COUNT);
    ToolMgr::SetSprite(Owner().Need<Image>("imgIcon/imgIcon"), SpriteName(skinIndex_));
    Owner().Need("imgIcon/imgAD").SetActive(!isFree);
    Owner().Need<Text>("imgIcon/imgAD/txt").SetText(AdFactorText());
    // Like the first x2 offer, the first badge, which is free, shows where to tap.
    Owner().Need("hand").SetActive(isFree && !BonusMgr::HasFree(BonusMgr::FREE_FLY_KEY));
    Reset();
}

void FlyBonusProxy::OnBtnRewardClick() {
    if (isFree_) {
        Send::SendMsg<SendType::FreeFlyClick>();
    } else {
        WindowMgr::Instance().OpenWindow<FlyConfirmWindow>();
        FlyConfirmWindow::Instance().SetData(skinIndex_);
    }
    StopAnim();
}

void FlyBonusProxy::OnCheckADReady() {
    if (!Admanager::Instance().IsRewardADReady())
        StopAnim();
}

void FlyBonusProxy::OnSuperMgrClickFly() {
    StopAnim();
    Send::SendMsg<SendType::CreateAutoClickEffect>(&Owner());
}

} // namespace lapfield
