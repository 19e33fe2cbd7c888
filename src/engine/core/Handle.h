// Checked references: a handle turns empty when the thing it refers to is gone.
#pragma once

#include "engine/core/Assert.h"

#include <memory>

namespace lapfield {

/// Tells whether an owner still exists, without keeping it alive.
using Lifetime = std::weak_ptr<const void>;

/// Base of anything that can be held by a Handle or own a tween, a routine or a listener.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] Lifetime Life() const {
        if (!token_)
            token_ = std::make_shared<char>();
        return token_;
    }

    /// Empties every handle taken so far and ends whatever was tied to them.
    void EndLife() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target), life_(target ? target->Life() : Lifetime()) {}

    [[nodiscard]] T* Get() const { return life_.expired() ? nullptr : target_; }
    /// Only for a handle whose target still exists.
    T* operator->() const {
        LAPFIELD_ASSERT(!life_.expired());
        return Get();
    }
    T& operator*() const {
        LAPFIELD_ASSERT(!life_.expired());
        return *Get();
    }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

} // namespace lapfield
