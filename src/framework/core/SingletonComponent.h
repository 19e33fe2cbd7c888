// A component of which the scene holds one. A second one destroys its object when it is created.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace lapfield {

template <class T>
class SingletonComponent : public Component {
public:
    /// The first one in the scene; without any, a new object named after the class.
    [[nodiscard]] static T& Instance() {
        if (!instance_) {
            const std::vector<T*> found = Engine::Get().GetScene().Root().GetInChildren<T>();
            instance_ = found.empty() ? &Object::Create(std::string(TypeName<T>())).Add<T>() : found.front();
        }
        return *instance_;
    }

protected:
    void OnCreated() override {
        if (&Instance() == this)
            return;
        Log::Warning("has instance destory {}", TypeName<T>());
        Owner().Destroy();
    }

private:
    static inline Handle<T> instance_;
};

} // namespace lapfield
