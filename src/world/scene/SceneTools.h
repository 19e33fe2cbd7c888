// Two things that most views of the world do with their objects.
#pragma once

#include "engine/scene/Object.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"

namespace lapfield {

/// Hides every other child; all of them for an index without a child.
inline void ShowOnlyChild(const Object& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i).SetActive(i == index);
}

/// The component of a pooled object, which is added if the template lacks it. Null without the template.
/// The object stands under `parent`, or else under the pool's root.
template <class T>
[[nodiscard]] T* TakeFromPool(std::string_view group, std::string_view name, Object* parent = nullptr,
                              bool isReset = false) {
    ObjectPool& pool = ObjectPool::Instance();
    Object* object = parent ? pool.Get(group, name, parent, isReset) : pool.Get(group, name, isReset);
    return object ? &Util::AddMissingComponent<T>(*object) : nullptr;
}

} // namespace lapfield
