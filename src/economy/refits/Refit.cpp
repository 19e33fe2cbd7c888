/*
 * Maps each refit's level to the child models that stand for it and shows or hides them. Both
 * Refresh methods end in Show, which picks the set of steps for the road level where needed,
 * counts the visible steps and hides the rest. Animated calls also add tips, growth and ribbons
 * for models that were hidden until then, so those checks must run before the models are
 * activated.
 */
#include "economy/refits/Refit.h"

#include "economy/refits/RefitMgr.h"
#include "engine/timing/Tween.h"
#include "framework/core/Send.h"
#include "framework/pool/ParticleMgr.h"
#include "world/roads/RoadMgr.h"
#include "world/scene/SceneTools.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr const char* BALLON_ID = "1002";
constexpr float SCALE_TIME = 0.65f;
constexpr float TIP_ANIM_TIME = 0.75f;
constexpr int SUPER_COUNT = 2;

// With a ViewLevel of 5, levels 1 to 5 show one step and level 6 shows the second. Level 0 shows
// none, and a ViewLevel of zero counts as 1 to avoid dividing by it.
int VisibleSteps(const RefitInfo& refit) {
    return refit.CurLevel() == 0 ? 0 : (refit.CurLevel() - 1) / std::max(refit.Row().ViewLevel, 1) + 1;
}

void SendTip(const Object& model, const RefitInfo& refit) {
    Send::SendMsg<SendType::CreateRefitTip>(model.Position(), refit.GetIconDes(), TIP_ANIM_TIME);
}

void CreateRibbon(const Object& model) {
    ParticleMgr::Instance().CreateParticle(ParticleType::ribbon, model.Position());
}

// Does not activate the model; the caller does so afterwards. Called on an active model it does
// nothing, so steps that already stand do not grow again.
void GrowIfHidden(Object& model, const RefitInfo& refit) {
    if (model.IsActive())
        return;
    SendTip(model, refit);
    model.SetLocalScale(Vec3(0.0f));
    Tween::Scale(model, Vec3(1.0f), SCALE_TIME).SetEase(Ease::Linear);
}

/// Shows the set of steps that suits the road, and gives it. Null when the node has none for this road level.
Object* ShowRoadChild(const Object& node, const RefitInfo& refit, bool isAnimated) {
    // Road levels count from 1, children from 0.
    const int index = RoadMgr::Instance().GetRoadLevel(refit.WorldID()) - 1;
    Object* steps = index < node.ChildCount() ? &node.Child(index) : nullptr;
    if (steps && isAnimated)
        GrowIfHidden(*steps, refit);
    ShowOnlyChild(node, index);
    return steps;
}

void ShowStep(Object& step, const RefitInfo& refit, bool isAnimated) {
    if (step.ChildCount() == SUPER_COUNT) {
        // Must be asked before ShowOnlyChild switches the looks, because a super look that is
        // already active is no longer news.
        if (const Object& superLook = step.Child(1); isAnimated && refit.IsSuperRefit() && !superLook.IsActive()) {
            SendTip(step, refit);
            CreateRibbon(superLook);
        }
        ShowOnlyChild(step, refit.IsSuperRefit() ? 1 : 0);
    }
    if (isAnimated)
        GrowIfHidden(step, refit);
    step.SetActive(true);
}

Object* LastActiveChild(const Object& parent) {
    // Steps are shown from the front, so the last active child is the newest.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        if (parent.Child(i).IsActive())
            return &parent.Child(i);
    }
    return nullptr;
}

} // namespace

void Refit::Init(int worldID) {
    worldID_ = worldID;
    ballonNode_ = Owner().Find(BALLON_ID);
    Owner().SetActive(false);
}

void Refit::Refresh() {
    for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(worldID_))
        Show(*refit, false);
}

void Refit::Refresh(std::string_view searchName) {
    for (const auto& refit : RefitMgr::Instance().GetRefitInfoList(worldID_)) {
        if (std::to_string(refit->Row().RefitID) == searchName)
            Show(*refit, true);
    }
}

// Descends two levels, from the newest step to its active look, and gives null if either is
// absent.
Object* Refit::GetBallonTR() const {
    const Object* step = ballonNode_ ? LastActiveChild(*ballonNode_) : nullptr;
    return step ? LastActiveChild(*step) : nullptr;
}

void Refit::Show(const RefitInfo& refit, bool isAnimated) {
    const Object* steps = Owner().Find(std::to_string(refit.Row().RefitID));
    if (steps && refit.Row().Mul)
        steps = ShowRoadChild(*steps, refit, isAnimated);
    if (!steps)
        return;
    for (int i = 0; i < steps->ChildCount(); ++i) {
        if (i < VisibleSteps(refit))
            ShowStep(steps->Child(i), refit, isAnimated);
        else
            steps->Child(i).SetActive(false);
    }
    // Follows each animated refresh with a visible step, even if the upgrade added none.
    if (const Object* newest = LastActiveChild(*steps); newest && isAnimated)
        CreateRibbon(*newest);
}

} // namespace lapfield
