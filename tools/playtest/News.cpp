/*
 * Compares the names of what the game shows now with a set of the names seen before, and reports
 * the new ones. Models, road levels, worlds, the thief and tap hands are reported in the call that
 * finds them. Buttons and tabs first go into a waiting list, where each call looks for their hand
 * and adds up the time in which it could have come. The first call only fills the set.
 */
#include "playtest/News.h"

#include "economy/facilities/FacilityInfo.h"
#include "economy/facilities/FacilityMgr.h"
#include "economy/facilities/RefFacility.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/storage/LocalSave.h"
#include "playtest/Hints.h"
#include "playtest/ObjectQuery.h"
#include "world/stations/WorldInfo.h"
#include "world/stations/WorldMgr.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace lapfield {
namespace {

/// Seconds after a button or tab comes in within which its hand must show. A button slides in for 0.65 s.
constexpr double HAND_TIME = 3.0;

/// However long another hand or the lack of anything to take hold it back.
constexpr double LONGEST_HOLD = 180.0;

/// Always there or there again and again, so never news: settings, the level-up, gold, the repair after each thief,
/// and the badge of an order that the player chose.
constexpr std::string_view NOT_NEWS[] = {"btnSetting", "btnLevel", "txtGold", "btnRepair", "Order"};

// Must be spelled as KeyOf spells it, from below the main window, because it is compared whole
// with the names of buttons and hands.
constexpr std::string_view FACILITIES_BUTTON = "Root/BottomPanel/btnWait";
// OwnerOf puts this in front of a tap hand's label, and Check tells such hands from those on
// buttons by it.
constexpr std::string_view TAP_HAND = "tap hand";

bool IsOnScreen(const Object& object) {
    const Rect rect = ObjectQuery::ScreenRect(object);
    return rect.Size().x > 1.0f && rect.Size().y > 1.0f &&
           Rect{Vec2(0.0f), Canvas::ScreenSize()}.Contains(rect.Centre());
}

bool IsHand(const Object& object) {
    const auto* image = object.Get<Image>();
    return image && image->GetSprite() && image->GetSprite()->name.ends_with("hand");
}

/// The path below `root`, with the place among same-named siblings where there are several.
std::string KeyOf(const Object& object, const Object& root) {
    // Names are gathered from the object upwards and then reversed. Of the children btnA, btnB,
    // btnA in a Panel, the last becomes "Panel/btnA[1]" and btnB stays "Panel/btnB". Hidden
    // siblings count as well.
    std::vector<std::string> names;
    for (const Object* at = &object; at && at != &root; at = at->Parent()) {
        std::string name = at->Name();
        if (const Object* parent = at->Parent()) {
            int index = 0;
            int same = 0;
            for (int i = 0; i < parent->ChildCount(); ++i) {
                if (parent->Child(i).Name() != name)
                    continue;
                if (&parent->Child(i) == at)
                    index = same;
                ++same;
            }
            if (same > 1)
                name += fmt::format("[{}]", index);
        }
        names.push_back(std::move(name));
    }
    std::ranges::reverse(names);
    return fmt::format("{}", fmt::join(names, "/"));
}

/// What a hand points at: its button, or the half of the screen that the tap hand names.
std::string OwnerOf(const Object& hand, const Object& root) {
    // The nearest button above the hand wins, and gets the same key that LookAtHud gives the
    // button itself. Check relies on that to match a hand with its button.
    for (Object* at = hand.Parent(); at && at != &root; at = at->Parent()) {
        if (at->Get<Button>())
            return KeyOf(*at, root);
        if (at->Name() == "Hand") {
            const Object* label = at->Find("Text");
            const auto* text = label ? label->Get<Text>() : nullptr;
            return fmt::format("{} \"{}\"", TAP_HAND, text ? text->GetText() : "");
        }
    }
    return KeyOf(hand, root);
}

bool FindThief(const Object& object) {
    if (!object.IsShown())
        return false;
    if (object.Name().starts_with("Saboteur(") && object.Get<BoxCollider>())
        return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (FindThief(object.Child(i)))
            return true;
    }
    return false;
}

} // namespace

std::vector<News::Item> News::Check(double seconds) {
    std::set<std::string> buttons;
    std::set<std::string> hands;
    if (Object* root = ObjectQuery::FindShown("Win_MainWindow"))
        LookAtHud(*root, *root, buttons, hands);
    std::vector<std::string> fresh;
    LookAtModels(fresh);
    LookAtTabs(seconds, hands, fresh);
    LookAtWorlds(fresh);
    // Once the thief has been seen, the scene is not searched again.
    if (!seen_.contains("thief") && SawThief())
        fresh.emplace_back("thief");

    if (!started_) {
        started_ = true;
        seen_.insert(buttons.begin(), buttons.end());
        seen_.insert(hands.begin(), hands.end());
        seen_.insert(fresh.begin(), fresh.end());
        waiting_.clear();
        return {};
    }

    std::vector<Item> came;
    for (const std::string& button : buttons) {
        if (seen_.insert(button).second)
            waiting_[button] = {seconds, "button " + button, true, false};
    }
    for (const std::string& hand : hands) {
        // Looks in waiting_ before seen_: a button found above is already in seen_, so its hand
        // would otherwise be passed over. Where a hand comes before its button, the insert into
        // seen_ also keeps the button from being news a second time.
        if (auto waiting = waiting_.find(hand); waiting != waiting_.end())
            waiting->second.hadHand = true;
        else if (!seen_.insert(hand).second)
            continue;
        else if (hand.starts_with(TAP_HAND))
            came.push_back({seconds, hand});
        else // A button whose hand shows before the button itself has slid onto the screen.
            waiting_[hand] = {seconds, "button " + hand, true, true};
    }
    // The lists name everything that is there in each call, so seen_ has to pick out what is new.
    for (std::string& name : fresh) {
        if (seen_.insert(name).second)
            came.push_back({seconds, std::move(name)});
    }
    const double sinceLast = seconds - lastSeconds_;
    lastSeconds_ = seconds;
    for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
        Item& item = waiting->second;
        // Time in which the hand had a reason to stay away does not count against the button.
        if (!item.hadHand && !MayWait(waiting->first, hands))
            item.waited += sinceLast;
        // With a hand, the plain time since it came counts, without one only the time in waited.
        // Say calls come each second, a button comes at 100 and another hand shows up to 110:
        // waited is 1 at 111 and 3 at 113, when the button is given. Held back throughout, it is
        // given at 280.
        if ((item.hadHand ? seconds - item.seconds : item.waited) < HAND_TIME &&
            seconds - item.seconds < LONGEST_HOLD) {
            ++waiting;
            continue;
        }
        // Copied before the item is moved from below.
        if (!waiting->second.hadHand)
            unannounced_.push_back(waiting->second);
        came.push_back(std::move(waiting->second));
        waiting = waiting_.erase(waiting);
    }
    // A button carries the time at which it came, which is earlier than that of a model found in
    // this call, and waiting_ is ordered by name.
    std::ranges::sort(came, {}, &Item::seconds);
    return came;
}

bool News::MayWait(const std::string& name, const std::set<std::string>& hands) {
    // The button's own hand is no reason to wait, so it is left out here.
    const bool otherHand = std::ranges::any_of(hands, [&](const std::string& hand) { return hand != name; });
    if (otherHand)
        return true;
    const Hints::Takeable takeable = Hints::TakeableNow();
    // The button waits for a waiting-area upgrade and the refits tab for a refit or video. Any
    // other name has no such excuse and its time runs on.
    if (name == FACILITIES_BUTTON)
        return !takeable.station;
    if (name == "tab Refits")
        return !takeable.refit;
    return false;
}

void News::LookAtHud(Object& object, const Object& root, std::set<std::string>& buttons, std::set<std::string>& hands) {
    if (!object.IsShown())
        return;
    // Leaves out the whole branch, so buttons and hands inside it go unnoticed too.
    if (std::ranges::find(NOT_NEWS, object.Name()) != std::end(NOT_NEWS))
        return;
    // An object that fails this test still has its children looked at, since they may lie on the
    // screen when it does not.
    if (object.HasRect() && IsOnScreen(object)) {
        if (object.Get<Button>())
            buttons.insert(KeyOf(object, root));
        else if (IsHand(object))
            hands.insert(OwnerOf(object, root));
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        LookAtHud(object.Child(i), root, buttons, hands);
}

void News::LookAtModels(std::vector<std::string>& fresh) {
    // Looked for until it is found and then kept, so the object must live as long as Check is
    // called.
    if (!refitRoot_)
        refitRoot_ = ObjectQuery::FindShown("RefitRoot(Clone)");
    const int world = WorldMgr::Instance().WorldID();
    // The children of the root are taken by world number, and a world without a child has no
    // models to report.
    if (!refitRoot_ || world >= refitRoot_->ChildCount())
        return;
    const Object& models = refitRoot_->Child(world);
    for (int n = 0; n < models.ChildCount(); ++n) {
        const Object* steps = &models.Child(n);
        // A refit that differs with the road holds one set of steps for each road level.
        if (steps->ChildCount() > 0 && steps->Child(0).Name().starts_with("level")) {
            const Object* shown = nullptr;
            // If several road levels are shown the last one counts. If none is, steps becomes null
            // and the loop below does not run.
            for (int i = 0; i < steps->ChildCount(); ++i) {
                if (steps->Child(i).IsShown())
                    shown = &steps->Child(i);
            }
            steps = shown;
        }
        for (int i = 0; steps && i < steps->ChildCount(); ++i) {
            const Object& step = steps->Child(i);
            if (!step.IsShown())
                continue;
            // Steps are numbered from 1. The road level is left out of the key, so a step already
            // seen does not become news again when the road changes its model.
            const std::string key = fmt::format("model {} {} {}", models.Name(), models.Child(n).Name(), i + 1);
            fresh.push_back(key);
            if (step.ChildCount() == 2 && step.Child(1).IsShown())
                fresh.push_back(key + " super");
        }
    }
}

void News::LookAtTabs(double seconds, const std::set<std::string>& hands, std::vector<std::string>& fresh) {
    const bool pointsAtFacilities = hands.contains(std::string(FACILITIES_BUTTON));
    // Tabs are reached through the facilities button, so a hand on that button serves every tab
    // that is waiting.
    for (auto& [name, item] : waiting_) {
        if (name.starts_with("tab ") && pointsAtFacilities)
            item.hadHand = true;
    }
    for (const auto& facility : FacilityMgr::Instance().FacilityInfoList()) {
        if (facility->Row().FacilitiesType == FacilitiesType::Station || !facility->IsEnoughLevel())
            continue;
        const std::string name = "tab " + facility->Row().Des;
        // On the first call tabs go through fresh, so that Check files them as known. Later they
        // enter seen_ and waiting_ here, and fresh is left alone so they are not reported at once.
        if (!started_) {
            fresh.push_back(name);
        } else if (seen_.insert(name).second) {
            waiting_[name] = {seconds, name, true, pointsAtFacilities};
        }
    }
}

void News::LookAtWorlds(std::vector<std::string>& fresh) {
    for (const auto& world : WorldMgr::Instance().WorldInfoList()) {
        if (!world->IsOpen())
            continue;
        fresh.push_back("world " + world->StationName());
        // Names each level up to the saved one: 3 gives "road" entries for 2 and 3, so a level
        // skipped between two calls is still reported. Level 1 is where a road starts and is no
        // news.
        for (int level = 2; level <= LocalSave::GetInt(fmt::format("Road{}", world->WorldID()), 1); ++level)
            fresh.push_back(fmt::format("road {} {}", world->StationName(), level));
    }
}

bool News::SawThief() {
    return FindThief(Engine::Get().GetScene().Root());
}

} // namespace lapfield
