// A node of the scene tree: a name, a transform, components and children. The tree owns its objects.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace lapfield {

struct Data;
struct Template;

/// Which camera draws an object. Stage is a second scene: while its camera is seen, the first runs on unseen.
enum class Layer { Inherit, Scene, Stage, UI };

/// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

/// Makes an object a UI rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0.0f}; ///< Added to the distance between the anchors.
};

class Object : public Tracked {
public:
    /// Without a parent, an object stands at the top of the tree.
    static Object& Create(std::string name, Object* parent = nullptr);
    static Object& Instantiate(const Template& source, Object* parent = nullptr);

    /// Builds this object's template again, with this object's own name, placement and active flag.
    Object& Clone(Object* parent) const;

    /// Leaves the tree at once and empties all handles. The memory stays valid until the step ends.
    void Destroy();

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    [[nodiscard]] Layer OwnLayer() const { return layer_; }

    /// The names from the top of the tree down to this object, joined by slashes.
    [[nodiscard]] std::string Path() const;

    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return active_; }

    /// Active, with every ancestor active.
    [[nodiscard]] bool IsShown() const { return shown_; }

    [[nodiscard]] Object* Parent() const { return parent_; }
    void SetParent(Object* parent, Keep keep);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Object& Child(int index) const { return *children_[index]; }

    /// A copy, which is safe to walk while the tree changes.
    [[nodiscard]] std::vector<Object*> Children() const;

    /// The object at a slash path such as "Root/btnClose", hidden or not. "" is this object and ".." its parent.
    [[nodiscard]] Object* Find(std::string_view path);

    /// Like Find and Get, for what a template must provide. What is missing is logged and replaced by a blank
    /// stand-in, so that a broken template never stops the game.
    [[nodiscard]] Object& Need(std::string_view path);
    template <class T>
    [[nodiscard]] T& Need(std::string_view path = "");

    template <class T>
    [[nodiscard]] T* Get() const;
    template <class T>
    T& Add();
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit(Object&)` for this object and all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEach(const Visit& visit);

    /// The components of this object and of all below it, hidden ones included, parents first.
    template <class T>
    [[nodiscard]] std::vector<T*> GetInChildren();

    [[nodiscard]] Vec3 LocalPosition() const { return rect_ ? position_ + AnchorOffset() : position_; }
    void SetLocalPosition(Vec3 position) { position_ = rect_ ? position - AnchorOffset() : position; }
    [[nodiscard]] Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation) { rotation_ = rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    [[nodiscard]] Mat4 LocalMatrix() const { return ComposeMatrix(LocalPosition(), rotation_, scale_); }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 position);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(Quat rotation);
    [[nodiscard]] Vec3 WorldScale() const;
    [[nodiscard]] Mat4 WorldMatrix() const;
    [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const;
    [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const;

    [[nodiscard]] bool HasRect() const { return rect_.has_value(); }

    /// Makes the object a rectangle if it is none yet.
    RectLayout& Layout() { return rect_ ? *rect_ : rect_.emplace(); }

    /// The pivot's offset from the anchors; the local position for an object that is no rectangle.
    [[nodiscard]] Vec2 AnchoredPosition() const { return {position_.x, position_.y}; }
    void SetAnchoredPosition(Vec2 position) { position_ = Vec3(position, position_.z); }

    /// In the object's own space, around its pivot. Empty for an object that is no rectangle.
    [[nodiscard]] Rect LocalRect() const;

private:
    friend class Scene;

    explicit Object(std::string name) : name_(std::move(name)) {}

    static Object& Attach(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Component> component);

    static Object& BuildHidden(const Template& source, Object* parent);
    using PendingLoads = std::vector<std::pair<Component*, const Data*>>;
    void Build(const Template& source, PendingLoads& pending);
    void LoadProperties(const Data& properties);

    void UpdateShown();
    void PropagateShown(std::vector<Handle<Component>>& affected);
    void ReportMissing(std::string_view what) const;
    [[nodiscard]] Vec3 AnchorOffset() const;

    Vec3 position_{0.0f};
    Quat rotation_ = NO_ROTATION;
    Vec3 scale_{1.0f};
    Object* parent_ = nullptr;
    bool active_ = true;
    bool shown_ = false;
    Layer layer_ = Layer::Inherit;
    std::optional<RectLayout> rect_;
    std::string name_;
    std::string tag_;
    const Template* source_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

template <class T>
T& Object::Need(std::string_view path) {
    Object& holder = Need(path);
    if (T* component = holder.Get<T>())
        return *component;
    holder.ReportMissing(TypeName<T>());
    return holder.Add<T>();
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
T& Object::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    static_cast<Component&>(added).Sync();
    return added;
}

template <class Visit>
void Object::ForEach(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_)
        child->ForEach(visit);
}

template <class T>
std::vector<T*> Object::GetInChildren() {
    std::vector<T*> found;
    ForEach([&found](const Object& object) {
        if (T* component = object.Get<T>())
            found.push_back(component);
    });
    return found;
}

} // namespace lapfield
