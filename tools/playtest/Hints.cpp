/*
 * Each Look takes a snapshot of the hands, the red point and what can be taken, and keeps it until
 * the next one. Touched copies the last snapshot into the openings when the touched path is the
 * facilities button, so a Look has to come before it. Looks in a row that find two or more hands
 * are joined into one crowd, and Finish stretches a crowd that still stands to the end of play.
 */
#include "playtest/Hints.h"

#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/RefFacility.h"
#include "economy/refits/RefitInfo.h"
#include "economy/refits/RefitMgr.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/ObjectQuery.h"
#include "services/ads/Admanager.h"
#include "world/stations/WaitingMgr.h"
#include "world/stations/WorldMgr.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr std::string_view FACILITIES_BUTTON = "btnWait";

bool IsHand(const Object& object) {
    const auto* image = object.Get<Image>();
    return image && image->GetSprite() && image->GetSprite()->name.ends_with("hand");
}

/// Every hand wholly or partly on the screen, named by the object it belongs to.
void FindHands(const Object& object, std::set<std::string>& hands) {
    // A hidden object is passed over with everything below it.
    if (!object.IsShown())
        return;
    if (object.HasRect() && IsHand(object)) {
        const Rect rect = ObjectQuery::ScreenRect(object);
        // The centre decides whether a hand is on the screen. The set holds owners, so two hands
        // under the same parent count once.
        if (rect.Size().x > 1.0f && Rect{Vec2(0.0f), Canvas::ScreenSize()}.Contains(rect.Centre()))
            hands.insert(object.Parent() ? object.Parent()->Path() : object.Path());
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        FindHands(object.Child(i), hands);
}

bool RefitTabShown() {
    const auto& tabs = FacilityMgr::Instance().FacilityInfoList();
    return std::ranges::any_of(tabs, [](const auto& tab) {
        return tab->Row().FacilitiesType == FacilitiesType::Refit && tab->IsEnoughLevel();
    });
}

} // namespace

Hints::Takeable Hints::TakeableNow() {
    const int world = WorldMgr::Instance().WorldID();
    Takeable takeable;
    takeable.station = WaitingMgr::Instance().IsCanUpgrade(world);
    takeable.gold = takeable.station;
    // Without the page, refit and video stay false and gold stands for the waiting area alone.
    if (!RefitTabShown())
        return takeable;
    for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(world)) {
        takeable.gold = takeable.gold || refit->CanBuy();
        takeable.refit = takeable.refit || refit->CanBuy();
        takeable.video = takeable.video || (refit->IsShowSuperUpgrade() && Admanager::Instance().IsRewardADReady());
    }
    // With nothing that gold buys, but a super upgrade on offer and an ad ready, gold stays false
    // while video and refit are true.
    takeable.refit = takeable.refit || takeable.video;
    return takeable;
}

void Hints::Look(double seconds) {
    std::set<std::string> hands;
    FindHands(Engine::Get().GetScene().Root(), hands);
    if (hands.size() >= 2) {
        // Only the first crowded look after an uncrowded one starts an entry. Two hands at 10, 11
        // and 12 seconds and one hand at 13 give a crowd from 10 to 12.
        if (!crowded_)
            crowds_.push_back(Crowd{seconds, seconds, {}});
        crowds_.back().to = seconds;
        crowds_.back().hands.insert(hands.begin(), hands.end());
    }
    crowded_ = hands.size() >= 2;

    seen_ = Opening{};
    seen_.seconds = seconds;
    seen_.hand =
        std::ranges::any_of(hands, [](const std::string& owner) { return owner.ends_with(FACILITIES_BUTTON); });
    const Object* redPoint = ObjectQuery::FindShown("Root/BottomPanel/btnWait/imgNew");
    seen_.lit = redPoint != nullptr;
    seen_.takeable = TakeableNow();
}

void Hints::Touched(const std::string& path) {
    // A touch on the hand that is a child of the button counts as a press of the button too.
    if (path.ends_with(FACILITIES_BUTTON) || path.ends_with(std::string(FACILITIES_BUTTON) + "/hand"))
        openings_.push_back(seen_);
}

void Hints::Finish(double seconds) {
    if (crowded_)
        crowds_.back().to = seconds;
}

} // namespace lapfield
