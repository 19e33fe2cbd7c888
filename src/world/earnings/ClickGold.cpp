/*
 * Runs one balloon through waiting, flying and standing ready for a tap. OnUpdate counts the
 * interval and calls SetActiveShow, whose tween ends in SetLanded; Click hides the balloon and
 * pays. isShow_ is true from take-off until the tap and stops the count, so the next interval
 * starts only after the tap.
 */
#include "world/earnings/ClickGold.h"

#include "economy/currency/CurrencyMgr.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "framework/pool/ParticleMgr.h"
#include "framework/remote/JsonMgr.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "world/earnings/EarnProxy.h"

namespace lapfield {
namespace {

constexpr Vec3 ROOT_POS{81.47f, 14.9f, 17.34f}; // Where it lands.
constexpr Vec3 TXT_SPAWN_POS{81.47f, 18.9f, 17.34f};
constexpr Vec3 COINS_OFFSET{0.0f, 0.0f, -5.0f};
constexpr float HEIGH_OFFSET = 50.0f;
constexpr float FLIGHT_TIME = 1.0f;
constexpr int FLIGHT_POINTS = 10;

/// Stored once the first balloon has been tapped.
constexpr const char* TAPPED_KEY = "Balloon_Tapped";

} // namespace

ClickGold::ClickGold(Object& itemGO)
    : rootGO_(itemGO.Need("Root")), effectGO_(rootGO_.Need("effect")), handGO_(rootGO_.Need("pointer")),
      boxCollider_(rootGO_.Need<BoxCollider>("New_01")) {
    rootGO_.SetActive(false);
}

void ClickGold::OnUpdate(const Object* anchor) {
    const JsonInfo& remote = JsonMgr::Instance().CurJsonInfo();
    // Switching the feature off only pauses the count; curTime_ goes on from its old value later.
    if (!remote.station_money_enabled || isShow_)
        return;
    curTime_ += Time::DELTA;
    if (curTime_ < remote.station_money_frequency)
        return;
    curTime_ = 0.0f;
    if (anchor)
        SetActiveShow(anchor->Position());
}

void ClickGold::Click(const BigNumber& flyNum) {
    // The flag is cleared as it is read, so a second call for the same balloon pays nothing.
    if (!std::exchange(isShow_, false))
        return;
    rootGO_.SetActive(false);
    LocalSave::SetBool(TAPPED_KEY, true);
    // Worked out once, so that the gold added and the number shown agree: a bonus of 1,000 with a
    // multiplier of 2 gives 2,000 for both.
    const BigNumber amount = flyNum * JsonMgr::Instance().CurJsonInfo().station_money_multiplier;
    ParticleMgr::Instance().CreateParticle(ParticleType::coinMore, TXT_SPAWN_POS + COINS_OFFSET);
    CurrencyMgr::Instance().AddGold(amount, GoldType::Gold);
    if (EarnProxy* text = EarnProxy::Take())
        text->SetData(amount, TXT_SPAWN_POS);
}

void ClickGold::SetActiveShow(Vec3 start) {
    isShow_ = true;
    // A flight left over from before would otherwise move the same root alongside the new one.
    moveTW_.Kill();
    SetLanded(false);
    rootGO_.SetPosition(start);
    rootGO_.SetActive(true);
    // The control point lies 50 above the middle of the two ends, which bends the flight into an
    // arc. From a start at height 0 it is at 14.9 / 2 + 50 = 57.45.
    const Vec3 control = (ROOT_POS + start) / 2.0f + UP * HEIGH_OFFSET;
    const std::vector<Vec3> flight = ToolMgr::Bezier(start, control, ROOT_POS, FLIGHT_POINTS);
    moveTW_ = Tween::Path(rootGO_, flight, FLIGHT_TIME, PathType::Linear).SetEase(Ease::Linear);
    moveTW_.OnComplete([this] { SetLanded(true); });
}

void ClickGold::SetLanded(bool isLanded) {
    // False at take-off and true when the tween completes, so the collider is off during the whole
    // flight. The hand also needs TAPPED_KEY to be unset, which Click ends for good.
    boxCollider_.SetEnabled(isLanded);
    effectGO_.SetActive(isLanded);
    handGO_.SetActive(isLanded && !LocalSave::GetBool(TAPPED_KEY, false));
}

} // namespace lapfield
