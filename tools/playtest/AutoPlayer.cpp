/*
 * Plays the game from what the scene tree shows, one turn at a time. A turn gathers the lit
 * buttons, hands and colliders afresh, checks that the player is not stuck, then tries its kinds
 * of touch in a fixed order until one succeeds. Rest times, kept per object in played seconds,
 * space out repeated touches. Points here are pixels from the bottom left and become fractions
 * from the top left for the driver. The gathered pointers hold for one turn only, since a touch
 * steps the game.
 */
#include "playtest/AutoPlayer.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "playtest/Driver.h"
#include "playtest/ObjectQuery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lapfield {

struct AutoPlayer::Wish {
    std::string_view button;
    double rest = 0.0;       ///< Seconds before the same button is pressed again.
    std::string_view sign{}; ///< A child that must be shown.
};

namespace {

// In seconds.
constexpr double TURN_TIME = 0.5;
constexpr double READING_TIME = 1.5;
// Played seconds for which something may cover the middle of the scene before the player counts as
// stuck.
constexpr double PATIENCE = 90.0;
constexpr double VIDEO_REST = 45.0;
constexpr double ROAD_CYCLE = 60.0;
constexpr double ROAD_TAPPING = 20.0; ///< Of each cycle. Nobody taps the road all day.

constexpr int MAX_TAPS_ON_A_HAND = 5;

/// Bare ground on either half, in fractions of the screen from the top left.
constexpr Vec2 ROAD_POINTS[] = {{0.62f, 0.8f}, {0.38f, 0.8f}};

bool ShowsSprite(const Object* object, std::string_view ending) {
    const auto* image = object ? object->Get<Image>() : nullptr;
    return image && image->GetSprite() && image->GetSprite()->name.ends_with(ending);
}

bool Shows(Object& object, std::string_view child) {
    const Object* found = object.Find(child);
    return found && found->IsShown();
}

bool IsGrey(Object& button) {
    return ShowsSprite(&button, "Lock") || ShowsSprite(button.Find("imgBG"), "Lock");
}

Vec2 Centre(const Object& object) {
    return ObjectQuery::ScreenRect(object).Centre();
}

bool IsOnScreen(Vec2 pixels) {
    return Rect{Vec2(0.0f), Canvas::ScreenSize()}.Contains(pixels);
}

bool IsSceneAt(Vec2 pixels) {
    const Object* hit = IsOnScreen(pixels) ? Input::HitTest(pixels) : nullptr;
    return hit && hit->Name() == "imgCtrl";
}

// The button itself must be what a touch at its centre hits, so one that is covered there or lies
// off the screen does not count.
bool IsWithinReach(const Object& button) {
    const Vec2 centre = Centre(button);
    return IsOnScreen(centre) && Input::HitTest(centre) == &button;
}

// Climbs from the object itself to the nearest ancestor named as a window, and gives null if there
// is none.
const Object* WindowOf(const Object* object) {
    while (object && !object->Name().starts_with("Win_"))
        object = object->Parent();
    return object;
}

} // namespace

std::string AutoPlayer::TakeTurn() {
    litButtons_.clear();
    hands_.clear();
    colliders_.clear();
    const auto windows = driver_.Windows();
    Look(Engine::Get().GetScene().Root());
    CheckProgress();

    std::string touched = Act();
    driver_.Wait(TURN_TIME);
    if (const auto now = driver_.Windows(); now != windows && now.back() != "MainWindow")
        driver_.Wait(READING_TIME);
    return touched;
}

double AutoPlayer::Now() const {
    return driver_.SecondsPlayed();
}

// Goes depth first, so the lists are in tree order, which Press relies on. A hidden object hides
// its whole branch from the player.
void AutoPlayer::Look(Object& object) {
    if (!object.IsShown())
        return;
    if (object.HasRect()) {
        if (object.Get<Button>() && !IsGrey(object))
            litButtons_.push_back(&object);
        else if (ShowsSprite(&object, "hand"))
            hands_.push_back(&object);
    } else if (object.Name().starts_with("Saboteur(") || object.Name() == "New_01") {
        if (object.Get<BoxCollider>())
            colliders_.push_back(&object);
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Look(object.Child(i));
}

void AutoPlayer::CheckProgress() {
    if (IsSceneAt(Canvas::ScreenSize() * 0.5f))
        sceneSeenAt_ = Now();
    if (Now() - sceneSeenAt_ > PATIENCE)
        throw CommandError(fmt::format("the player cannot get out of {}", fmt::join(driver_.Windows(), ", ")));
    // A hand that has gone is forgotten, so its taps count from zero if it comes back.
    std::erase_if(handTaps_, [this](const auto& taps) { return std::ranges::count(hands_, taps.first) == 0; });
}

std::string AutoPlayer::Act() {
    // Each list is in the order of preference. A window covers the HUD, so one list serves all windows.
    static constexpr Wish IN_WINDOWS[] = {
        {"btnCollectDouble"},
        {"btnCollect"},
        {"Root/btnAD"},
        {"Root/btnRepair"},
        {"btnAddTime"},
        {"btnUnlock"},
        {"refitting/btnUpgrade"},
        {"btnUpgradeMini"},
        {"refitting/btnAD", 120},
        {"btnUpgrade"},
        {"btnRoot/btnNewCar", 20},
        {"btnPay/btnAd", 60},
        {"btnDiamond", 60},
        {"itemPage", 15},
        {"btnSure"},
    };
    static constexpr Wish WAYS_OUT[] = {{"Root/btnClose"},  {"closeRoot/btnClose"}, {"CloseRoot/btnClose"},
                                        {"btnSingleClose"}, {"btnNoThank"},         {"btnCancel"},
                                        {"btnBack"}};
    static constexpr Wish ON_HUD[] = {
        {"btnLevel"},
        {"BottomPanel/btnRepair", 20},
        {"btnWorld", 10, "imgNew"},
        {"btnFlyBonus", 10},
        {"Bonus/itemView", 10},
        {"btnWait", 30, "imgNew"},
        {"btnBottom"},
        {"TopPanel/Order", 45},
        {"btnOrder", 30, "imgNew"},
        {"btnBoost", 300},
        {"btnSpin", 300},
        {"TopPanel/btnNewCar", 600},
        {"btnSetting", 600},
    };

    // Hands come first. Leaving a window comes after its useful buttons and the worlds, and the
    // HUD is tried only when no way out was pressed.
    std::string touched = FollowHand();
    if (touched.empty())
        touched = Press(IN_WINDOWS);
    if (touched.empty())
        touched = ScrollWorlds();
    if (touched.empty())
        touched = Press(WAYS_OUT);
    if (touched.empty())
        touched = Press(ON_HUD);
    return touched.empty() ? TouchScene() : touched;
}

std::string AutoPlayer::FollowHand() {
    for (const Object* hand : hands_) {
        const Vec2 fingertip = Canvas::WorldToScreen(hand->Position());
        Object* under = IsOnScreen(fingertip) ? Input::HitTest(fingertip) : nullptr;
        // A hand counts only if its fingertip hits the scene or a button, in the hand's own
        // window. The rest is asked last because asking also starts it.
        if (!under || WindowOf(under) != WindowOf(hand) || !(IsSceneAt(fingertip) || under->Get<Button>()) ||
            IsGrey(*under) || !TakeIfRested(hand, READING_TIME))
            continue;
        // Copied before the tap, which steps the game and may remove the hand.
        std::string path = hand->Path();
        if (++handTaps_[hand] > MAX_TAPS_ON_A_HAND)
            throw CommandError(fmt::format("{} stays although the player taps where it points", path));
        TapAt(fingertip);
        return path;
    }
    return "";
}

std::string AutoPlayer::Press(std::span<const Wish> wishes) {
    for (const Wish& wish : wishes) {
        // From the last, which on the upgrade bar is the cars.
        for (auto at = litButtons_.rbegin(); at != litButtons_.rend(); ++at) {
            Object& button = **at;
            if (!ObjectQuery::Matches(button, wish.button) || !Shows(button, wish.sign) || !IsWithinReach(button) ||
                Shuns(button))
                continue;
            const bool isVideo = Shows(button, "imgAD");
            // The pause between videos is checked first, so that a button held back by it does not
            // use up its own rest. A video tapped at 100 s keeps the others waiting until 145 s.
            if ((isVideo && Now() < nextVideoAt_) || !TakeIfRested(&button, wish.rest))
                continue;
            if (isVideo)
                nextVideoAt_ = Now() + VIDEO_REST;
            std::string path = button.Path();
            TapAt(Centre(button));
            return path;
        }
    }
    return "";
}

// Drags the list up by 35% of the screen height. The row's rest of 5 s lets Act get on to the ways
// out when the same row is still found first.
std::string AutoPlayer::ScrollWorlds() {
    const auto rows = std::ranges::find(litButtons_, "btnStation", &Object::Name);
    if (rows == litButtons_.end() || Input::HitTest(Centre(**rows)) != *rows || !TakeIfRested(*rows, 5))
        return "";
    std::string path = (*rows)->Parent()->Path();
    driver_.Drag({0.4f, 0.7f}, {0.4f, 0.35f});
    driver_.Wait(READING_TIME);
    return path;
}

std::string AutoPlayer::TouchScene() {
    for (const Object* thing : colliders_) {
        if (const Vec2 centre = Centre(*thing); IsSceneAt(centre) && TakeIfRested(thing, READING_TIME)) {
            std::string path = thing->Path();
            TapAt(centre);
            return path;
        }
    }
    const Vec2 point = ROAD_POINTS[roadTaps_++ % std::size(ROAD_POINTS)];
    // At 130 s the cycle stands at 10, so the road may be tapped; at 150 s it stands at 30 and it
    // may not. The tap is not reported: the result stays empty.
    if (std::fmod(Now(), ROAD_CYCLE) < ROAD_TAPPING && IsSceneAt(Vec2(point.x, 1.0f - point.y) * Canvas::ScreenSize()))
        driver_.Tap(point.x, point.y);
    return "";
}

// Applies only to a player who follows hints, and only to itemPage and what lies in
// Win_MainWindow. Other buttons are never shunned.
bool AutoPlayer::Shuns(Object& object) const {
    if (!habits_.followsHints || object.Name() == "btnBottom" || object.Name() == "btnLevel")
        return false;
    const Object* window = WindowOf(&object);
    if (object.Name() != "itemPage" && !(window && window->Name() == "Win_MainWindow"))
        return false;
    const Object* redPoint = object.Find("imgNew");
    // A hint is a shown imgNew below the button, or a hand that is the button itself or sits
    // anywhere below it.
    const bool hinted = (redPoint && redPoint->IsShown()) || std::ranges::any_of(hands_, [&](const Object* hand) {
                            for (const Object* at = hand; at; at = at->Parent()) {
                                if (at == &object)
                                    return true;
                            }
                            return false;
                        });
    return !hinted;
}

// Asks and takes in one: true starts the next rest, so this must be the last condition before a
// touch. A thing not met before has 0 here and passes at once. With a rest of 20, a yes at 100 s
// means no until 120 s.
bool AutoPlayer::TakeIfRested(const void* thing, double rest) {
    double& until = restUntil_[thing];
    if (Now() < until)
        return false;
    until = Now() + rest;
    return true;
}

void AutoPlayer::TapAt(Vec2 pixels) {
    const Vec2 fractions = pixels / Canvas::ScreenSize();
    driver_.Tap(fractions.x, 1.0f - fractions.y);
}

} // namespace lapfield
