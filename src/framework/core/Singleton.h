// The one instance of each manager, made on first use and owned by a registry that the application tears down.
#pragma once

#include "engine/core/Handle.h"

namespace lapfield {

namespace Singletons {

void Adopt(void (*destroy)());

/// Destroys every instance, the newest first. The next use of a class makes a fresh one.
void TearDown();

} // namespace Singletons

template <class T>
class Singleton : public Tracked {
public:
    [[nodiscard]] static T& Instance() {
        if (!instance_) [[unlikely]]
            Create();
        return *instance_;
    }

private:
    static void Create() {
        instance_ = new T();
        Singletons::Adopt([] {
            delete instance_;
            instance_ = nullptr;
        });
    }

    static inline T* instance_ = nullptr;
};

} // namespace lapfield
