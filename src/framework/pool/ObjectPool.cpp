/*
 * Keeps hidden objects in one queue for each object name and hands them out again before it
 * instantiates a template. Get and Recycle meet through the name alone: Get names a new instance
 * by the key it searches, and Recycle files an object under the name it bears. The queues hold
 * handles, so an object destroyed while it waits is passed over when its turn comes.
 */
#include "framework/pool/ObjectPool.h"

#include "framework/storage/LocalAssetMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace lapfield {

Object& ObjectPool::PoolTrans() {
    if (!poolTrans_)
        poolTrans_ = &Object::Create("Pool");
    return *poolTrans_;
}

Object* ObjectPool::Get(std::string_view path, std::string_view objectName, Object* parent, bool isReset) {
    // "light" gives the key "light(Clone)". The path is not part of it, so equal names under two
    // paths share one queue.
    const std::string key = fmt::format("{}(Clone)", objectName);
    Object* object = TakeWaiting(key);
    if (object) {
        object->SetParent(parent, Keep::World);
    } else {
        const Template* source = LocalAssetMgr::Instance().Load_Template(fmt::format("{}/{}", path, objectName));
        if (!source)
            return nullptr;
        object = &Object::Instantiate(*source, parent);
        object->SetName(key);
    }
    if (isReset) {
        object->SetLocalPosition(Vec3(0.0f));
        object->SetLocalRotation(NO_ROTATION);
    }
    object->SetActive(true);
    return object;
}

Object* ObjectPool::Get(std::string_view path, std::string_view objectName, bool isReset) {
    return Get(path, objectName, &PoolTrans(), isReset);
}

void ObjectPool::Recycle(Object& object, bool isResetParent) {
    std::deque<Handle<Object>>& waiting = poolDic_[object.Name()];
    // An object recycled twice must not be queued twice, or two calls of Get would hand out the
    // same one.
    if (std::ranges::find(waiting, &object, &Handle<Object>::Get) == waiting.end())
        waiting.emplace_back(&object);
    object.SetActive(false);
    if (isResetParent)
        object.SetParent(&PoolTrans(), Keep::World);
}

// The loop's step pops the entry just looked at, so the object that is returned has also left the
// queue.
Object* ObjectPool::TakeWaiting(const std::string& key) {
    std::deque<Handle<Object>>& waiting = poolDic_[key];
    Object* object = nullptr;
    // One that waited under its old parent may have been destroyed with it.
    for (; !object && !waiting.empty(); waiting.pop_front())
        object = waiting.front().Get();
    return object;
}

} // namespace lapfield
