// Reuses the scene objects that come and go, so that steady play makes no new ones.
#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Singleton.h"

#include <deque>

namespace lapfield {

class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init() { PoolTrans(); }

    /// The object "Pool", under which waiting objects rest. It is made on first use, which may come before Init.
    Object& PoolTrans();

    /// A shown instance of "Templates/<path>/<objectName>", or null when that is missing. A reused one keeps its world
    /// placement and a new one its template's; `isReset` zeroes the local position and rotation of either.
    Object* Get(std::string_view path, std::string_view objectName, Object* parent, bool isReset);
    Object* Get(std::string_view path, std::string_view objectName, bool isReset);

    /// Hides the object and lets it wait in the pool of its name, which must still be the one that Get gave it.
    void Recycle(Object& object, bool isResetParent);

private:
    [[nodiscard]] Object* TakeWaiting(const std::string& key);

    StringMap<std::deque<Handle<Object>>> poolDic_; ///< Oldest first.
    Handle<Object> poolTrans_;
};

} // namespace lapfield
