/*
 * Turns lap gold into experience and holds the level back until its reward is claimed. AddExp
 * messages fill the bar and report when it is full; the level then rises through GradeUpClick from
 * the collect window or through AutoRunData. Both paths go through TryGradeUp, which empties the
 * experience, raises level and threshold in SetCurGrade and logs the new level.
 */
#include "economy/level/GradeMgr.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/level/CollectWindow.h"
#include "features/bonuses/BonusMgr.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/core/Send.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "framework/windows/WindowMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>
#include <limits>

namespace lapfield {
namespace {

constexpr const char* GRADE = "Grade";
constexpr const char* FIRST_LOG_GRADE = "first_log_Grade";
constexpr const char* MAX_EXP_NAME = "Max_Exp";
constexpr const char* CUR_EXP_NAME = "CURRENT_EXP";

constexpr double DEFAULT_MAX_EXP = 130.0;
constexpr double BASE_MAX_EXP_MUL = 180.0;
constexpr double EXP_MUL_FIRST = 3.0;
constexpr double STATION_COST = 1000.0;
constexpr int CYCLE_LEVELS = 5;
constexpr float EXP_PER_GOLD = 1.6f;
constexpr double REWARD_MINUTES = 0.02;

/// Far beyond play, and low enough that a damaged save cannot overflow the threshold's rise.
constexpr int MAX_GRADE = 4000;

/// What reaching a level adds to the threshold: it swells over every five levels, and a thousandfold with each world.
double ThresholdRise(int grade) {
    const int world = grade / WorldMgr::WORLD_LEVEL;
    const float worldMul = JsonMgr::Instance().CurJsonInfo().world_cost_multiplier * static_cast<float>(world) + 1.0f;
    const float base = worldMul * static_cast<float>(grade);
    // The exponent runs from -1 to 3 within each cycle: level 5 gives a third, level 6 gives 1,
    // level 9 gives 27, and level 10 falls back to a third.
    const double cycle = ToolMgr::Pow(EXP_MUL_FIRST, grade % CYCLE_LEVELS - 1);
    // While world is 0, reaching level 2 adds 2 * 180 * 3 + 130 = 1210, which lifts a starting
    // threshold of 130 to 1340.
    return ToolMgr::Pow(STATION_COST, world) * base * BASE_MAX_EXP_MUL * cycle + DEFAULT_MAX_EXP;
}

} // namespace

void GradeMgr::Init() {
    maxExp_ = BigNumber(MAX_EXP_NAME, DEFAULT_MAX_EXP);
    curGrade_ = LocalSave::GetIntIn(GRADE, 1, 1, MAX_GRADE);
    curExp_ = BigNumber(CUR_EXP_NAME, 0.0);
    // A threshold of zero would let a level rise without experience and make GradeProgress divide
    // by zero.
    if (!maxExp_.IsBiggerAndNotEquals(BigNumber(0.0)))
        maxExp_.Add(DEFAULT_MAX_EXP);
    if (LocalSave::GetInt(FIRST_LOG_GRADE, 0) != 1) {
        LocalSave::SetInt(FIRST_LOG_GRADE, 1);
        GameAnalytics::Instance().LogToBoth("level", {{"Levelkey", std::to_string(curGrade_)}});
    }
    Send::RegisterMsg<SendType::AddExp>({this, &GradeMgr::OnAddExp});
    Send::RegisterMsg<SendType::GradeUpClick>({this, &GradeMgr::OnGradeUpClick});
    Send::RegisterMsg<SendType::OpenLevelCollect>({this, &GradeMgr::OnOpenLevelCollect});
}

void GradeMgr::SetCurGrade(int grade) {
    const int oldGrade = curGrade_;
    curGrade_ = std::clamp(grade, 1, MAX_GRADE);
    LocalSave::SetInt(GRADE, curGrade_);
    maxExp_.Add(ThresholdRise(curGrade_));
    Send::SendMsg<SendType::GradeChange>(curGrade_ - oldGrade, curGrade_);
}

float GradeMgr::GradeProgress() const {
    // On copies, because a stored number writes itself whenever it changes form.
    const double progress = BigNumber(curExp_).TurnToDoble() / BigNumber(maxExp_).TurnToDoble();
    // The upper bound keeps the double within what a float can hold before it is narrowed.
    return static_cast<float>(std::clamp<double>(progress, 0.0, std::numeric_limits<float>::max()));
}

bool GradeMgr::CanGradeUp() const {
    return curExp_ >= maxExp_;
}

BigNumber GradeMgr::GetColletGold() const {
    // With 10,000 from GetTotatlMinEarn the plain reward is 200, and 600 at a multiplier of 3.
    return WorldMgr::Instance().GetTotatlMinEarn() * REWARD_MINUTES;
}

void GradeMgr::AutoRunData() {
    if (!CanGradeUp())
        return;
    TryGradeUp();
    Send::SendMsg<SendType::SuperMgrClickLevel>();
    CurrencyMgr::Instance().AddGold(GetColletGold(), GoldType::Gold);
}

void GradeMgr::OnAddExp(const BigNumber& lapGold) {
    // A lap worth 100 gold gives 160 experience at a bonus value of 1, and 320 at 2.
    curExp_.Add(lapGold * (BonusMgr::Instance().GetGlobalValue(BonusType::DoubleExp) * EXP_PER_GOLD));
    // Sent again with each lap that arrives while the reward waits, so listeners must cope with
    // repeats.
    if (CanGradeUp())
        Send::SendMsg<SendType::CanGradeUp>();
    Send::SendMsg<SendType::ExpChange>(GradeProgress());
}

void GradeMgr::OnOpenLevelCollect() {
    CollectWindow::Instance().SetData(CollectType::LevelUp, GetColletGold());
    WindowMgr::Instance().OpenWindow<CollectWindow>();
}

void GradeMgr::OnGradeUpClick(int mul) {
    mul_ = mul;
    // The super manager may have taken this level while the window stood open: a reward is only for a level that
    // rises.
    if (!CanGradeUp())
        return;
    CurrencyMgr::Instance().AddGold(GetColletGold() * mul, GoldType::Gold);
    TryGradeUp();
}

void GradeMgr::TryGradeUp() {
    if (!CanGradeUp())
        return;
    // Experience beyond the threshold is dropped, so one collection raises one level however far
    // the bar overflowed. The reset comes before SetCurGrade so that listeners to GradeChange
    // already find the bar empty.
    curExp_.ResetBigNum(0.0);
    SetCurGrade(curGrade_ + 1);
    GameAnalytics::Instance().LogToBoth(
        "level", {{"Levelkey", std::to_string(curGrade_)}, {"LevelReward", mul_ == 1 ? "1" : "2"}});
}

} // namespace lapfield
