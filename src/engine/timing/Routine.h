// Frame-stepped routines: coroutines that wait for the next frame, for game time or for each other.
#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace lapfield {

struct RoutineState;

/// Refers to a started routine. `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsRunning() const;

    /// A stopped routine never resumes. Does nothing for one that has ended.
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

/// Where a call was written, as a default argument gives it. (Clang 14 cannot compile std::source_location.)
struct CallSite {
    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }

    const char* file;
    int line;
    const char* function;
};

struct NextFrame {};

/// Resumes in the first frame after this much game time.
struct Seconds {
    float count;
};

/// The return type of a routine, which `Component::StartRoutine` runs.
/// Write it as a function that takes its arguments by value: a lambda's captures die before the routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { thrown = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(const RoutineHandle& other);

        double wakeTime = 0.0;
        RoutineHandle awaited;
        std::exception_ptr thrown; ///< What escaped the routine, which ends it.
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine() {
        if (coroutine_)
            coroutine_.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

class RoutineRunner {
public:
    /// Runs the first step before it returns. The routine ends with `owner`. A routine that throws ends there, and
    /// the log names what it threw and `where` it was started.
    RoutineHandle Start(Routine routine, Lifetime owner, CallSite where = CallSite::Here());
    void Step();

private:
    std::vector<std::shared_ptr<RoutineState>> running_;
    std::vector<std::shared_ptr<RoutineState>> started_; ///< They join the others when the next step begins.
};

} // namespace lapfield
