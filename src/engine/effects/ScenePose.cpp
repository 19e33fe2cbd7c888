/*
 * Puts the scene into its animated poses for as long as an instance lives. The constructor walks
 * the shown objects from the root down, and live animators call back into Move and Tint, which
 * note the old values before they write new ones. The destructor writes the notes back. The notes
 * hold raw pointers, so the objects and their components must stay where they are until then.
 */
#include "engine/effects/ScenePose.h"

#include "engine/Engine.h"
#include "engine/effects/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lapfield {
namespace {

Color* ColorOf(Object& object) {
    if (auto* image = object.Get<Image>())
        return &image->color;
    if (auto* sprite = object.Get<SpriteRenderer>())
        return &sprite->color;
    if (auto* text = object.Get<Text>())
        return &text->color;
    return nullptr;
}

// The local position is written for its z. Its x and y are measured from the anchor, so the
// anchored position must be set after it to put those two right.
void Place(Object& object, Vec3 position, Quat rotation, Vec3 scale) {
    object.SetLocalPosition(position);
    object.SetAnchoredPosition(Vec2(position));
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

} // namespace

ScenePose::ScenePose() {
    ApplyAnimators(Engine::Get().GetScene().Root());
}

ScenePose::~ScenePose() {
    // Backwards, for two animators may have moved the same thing.
    for (auto each = placements_.rbegin(); each != placements_.rend(); ++each)
        Place(*each->object, each->position, each->rotation, each->scale);
    for (auto each = values_.rbegin(); each != values_.rend(); ++each)
        *each->first = each->second;
}

void ScenePose::Move(Object& object, Vec3 offset, Vec3 degrees, Vec3 scale) {
    const Placement rest{&object, Vec3(object.AnchoredPosition(), object.LocalPosition().z), object.LocalRotation(),
                         object.LocalScale()};
    placements_.push_back(rest);
    Place(object, rest.position + offset, rest.rotation * FromEuler(degrees), rest.scale * scale);
}

void ScenePose::Tint(Object& object, Color tint) {
    // The group takes the alpha and leaves 1 behind, so that the object's own colour is not faded
    // a second time. A tint alpha of 0.5 turns a group alpha of 0.8 into 0.4.
    if (auto* group = object.Get<CanvasGroup>())
        Multiply(group->alpha, std::exchange(tint.a, 1.0f));
    if (Color* color = ColorOf(object)) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            Multiply(color->*channel, tint.*channel);
    }
}

void ScenePose::ApplyAnimators(Object& object) {
    // A hidden object ends the walk for everything below it.
    if (!object.IsShown())
        return;
    if (const auto* animator = object.Get<Animator>(); animator && animator->IsLive())
        animator->Apply(*this);
    for (int i = 0; i < object.ChildCount(); ++i)
        ApplyAnimators(object.Child(i));
}

void ScenePose::Multiply(float& value, float factor) {
    // The old value is kept instead of divided back out, which would fail after a factor of 0.
    values_.emplace_back(&value, value);
    value *= factor;
}

} // namespace lapfield
