/*
 * Keeps the scene tree: who owns whom, where each object stands and whether it is shown. Attach
 * and Detach move ownership between lists of children, and whatever changes the tree or an active
 * flag then calls UpdateShown, which passes the new state down and lets the affected components
 * run their hooks. World placement is not stored but worked out by walking up the parents, so a
 * moved parent needs no update below it. Hooks may change the tree, so they run after the change
 * that caused them is complete.
 */
#include "engine/scene/Object.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace lapfield {
namespace {

/// An axis that is scaled to nothing cannot be undone; it is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // A scale of (2, 0, 4) divides by (2, 1, 4), which avoids a division by zero.
    return value / glm::mix(scale, Vec3(1.0f), glm::equal(scale, Vec3(0.0f)));
}

auto PlaceOf(std::vector<std::unique_ptr<Object>>& siblings, const Object* object) {
    return std::ranges::find_if(siblings, [object](const auto& sibling) { return sibling.get() == object; });
}

} // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Attach(std::unique_ptr<Object>(new Object(std::move(name))), parent);
    object.UpdateShown();
    return object;
}

Object& Object::Instantiate(const Template& source, Object* parent) {
    Object& object = BuildHidden(source, parent);
    object.UpdateShown();
    return object;
}

Object& Object::Clone(Object* parent) const {
    // Component values come from the template, not from this object's present state. An object
    // that was not built from a template yields just a bare object with its name and placement.
    Object& copy = source_ ? BuildHidden(*source_, parent) : Create(name_, parent);
    copy.name_ = name_;
    copy.position_ = position_;
    copy.rotation_ = rotation_;
    copy.scale_ = scale_;
    copy.rect_ = rect_;
    copy.active_ = active_;
    copy.UpdateShown();
    return copy;
}

void Object::Destroy() {
    if (!parent_)
        return;
    // The scene's list takes over ownership, which keeps `this` valid for the rest of the function
    // and for hooks.
    Engine::Get().GetScene().destroyed_.push_back(Detach());
    // This must come before the lives end: UpdateShown reaches components through handles, and
    // emptied ones would miss OnDisabled.
    UpdateShown();
    ForEach([](Object& object) {
        object.EndLife();
        for (const auto& component : object.components_)
            component->EndLife();
    });
}

std::string Object::Path() const {
    // The root's own name is left out.
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        UpdateShown();
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_ || !parent_)
        return;
    // World values are read while the old parent is still attached, since Detach clears parent_.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Attach(Detach(), parent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // parent_ is used here and not `parent`, which may be null; Attach has put the root in its
        // place.
        scale_ = Unscale(scale, parent_->WorldScale());
    }
    UpdateShown();
}

void Object::SetAsFirstSibling() {
    if (!parent_)
        return;
    const auto place = PlaceOf(parent_->children_, this);
    // Moves this object to the front and keeps the order of the others: C in A B C D gives C A B
    // D.
    std::rotate(parent_->children_.begin(), place, place + 1);
}

void Object::SetAsLastSibling() {
    if (!parent_)
        return;
    const auto place = PlaceOf(parent_->children_, this);
    std::rotate(place, place + 1, parent_->children_.end());
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

Object* Object::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // "Root/btnClose" splits into "Root" and "btnClose". For a last name such as "Root", the min
    // stops at the end of the path and leaves "", which makes the child return itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == "..")
        return parent_ ? parent_->Find(rest) : nullptr;
    const auto child = std::ranges::find_if(children_, [first](const auto& each) { return each->name_ == first; });
    return child == children_.end() ? nullptr : (*child)->Find(rest);
}

Object& Object::Need(std::string_view path) {
    if (Object* found = Find(path))
        return *found;
    ReportMissing(fmt::format("child \"{}\"", path));
    Object* object = this;
    // Walks the path again and creates only what is not there: if "Root" exists, "Root/btnClose"
    // adds a single object.
    for (const std::string_view name : Split(path, '/')) {
        Object* next = object->Find(name);
        object = next ? next : &Create(std::string(name), object);
    }
    return *object;
}

Vec3 Object::Position() const {
    return parent_ ? parent_->ToWorld(LocalPosition()) : LocalPosition();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, which holds only for quaternions of unit length.
    rotation_ = parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 Object::WorldScale() const {
    // Scales multiply axis by axis, without regard to rotations in between.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Mat4 Object::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return parent_ ? parent_->ToWorld(LocalPosition() + rotation_ * (localPoint * scale_)) : localPoint;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    if (!parent_)
        return worldPoint;
    // Undoes the steps of ToWorld in reverse order: the parents, then the offset, the rotation and
    // the scale.
    return Unscale(glm::conjugate(rotation_) * (parent_->ToLocal(worldPoint) - LocalPosition()), scale_);
}

Rect Object::LocalRect() const {
    if (!rect_)
        return {};
    Vec2 size = rect_->sizeDelta;
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180, which a pivot of 0.5
    // places from -90 to 90. Equal anchors add nothing, so the walk up the parents is skipped.
    if (parent_ && rect_->anchorMin != rect_->anchorMax)
        size += parent_->LocalRect().Size() * (rect_->anchorMax - rect_->anchorMin);
    return {-size * rect_->pivot, size * (1.0f - rect_->pivot)};
}

Object& Object::Attach(std::unique_ptr<Object> object, Object* parent) {
    object->parent_ = parent ? parent : &Engine::Get().GetScene().Root();
    return *object->parent_->children_.emplace_back(std::move(object));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = PlaceOf(parent_->children_, this);
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}

void Object::UpdateShown() {
    // The whole subtree has its new state before the first hook runs, for a hook may change the tree again.
    std::vector<Handle<Component>> affected;
    PropagateShown(affected);
    for (const Handle<Component>& component : affected) {
        // An earlier hook may have destroyed this component's object, which empties the handle.
        if (component)
            component->Sync();
    }
}

void Object::PropagateShown(std::vector<Handle<Component>>& affected) {
    const bool shown = active_ && parent_ && parent_->shown_;
    // An unchanged state ends the walk, as the objects below depend on it and on their own flags.
    // The new value is stored before the recursion because the children read it.
    if (std::exchange(shown_, shown) == shown)
        return;
    for (const auto& child : children_)
        child->PropagateShown(affected);
    for (const auto& component : components_)
        affected.emplace_back(component.get());
}

void Object::ReportMissing(std::string_view what) const {
    const std::string fault = fmt::format("{} has no {}", Path(), what);
    // The finished text is passed as an argument, so braces in an object's name are not read as a
    // format.
    Engine::Get().GetScene().missing_.Error(fault, "{}", fault);
}

Vec3 Object::AnchorOffset() const {
    const Rect frame = parent_ ? parent_->LocalRect() : Rect();
    // Needs rect_ to be set. In a parent from -100 to 100, anchors 0 and 1 with a pivot of 0.25
    // give -100 + 200 * 0.25 = -50.
    return {frame.min + frame.Size() * glm::mix(rect_->anchorMin, rect_->anchorMax, rect_->pivot), 0.0f};
}

} // namespace lapfield
