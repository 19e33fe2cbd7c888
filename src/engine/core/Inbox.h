// Work that other threads hand to the frame thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lapfield {

class Inbox {
public:
    /// From any thread. The work runs at the start of the next step.
    void Post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(work));
    }

    void RunAll() {
        std::vector<std::function<void()>> taken;
        {
            const std::scoped_lock lock(mutex_);
            taken.swap(waiting_);
        }
        for (const auto& work : taken)
            work();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

} // namespace lapfield
