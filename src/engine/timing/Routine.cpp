/*
 * Keeps coroutines alive between frames and resumes those whose wait is over. A wait is a note
 * that await_transform leaves in the promise; RoutineRunner::Step reads it through IsDue, resumes
 * what is due and then drops what has ended. The runner's vectors own the states, while handles
 * hold weak pointers and so report a dropped routine as not running.
 */
#include "engine/timing/Routine.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lapfield {

namespace {

std::string Describe(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "something that is not a std::exception";
    }
}

} // namespace

struct RoutineState {
    RoutineState(Routine body, Lifetime ownerLife, CallSite start)
        : routine(std::move(body)), owner(std::move(ownerLife)), where(start) {}

    [[nodiscard]] bool IsRunning() const { return !ended && !owner.expired(); }

    // Tests the three kinds of wait together. One that was not asked for, or is already over,
    // passes, so nothing has to be reset between waits.
    [[nodiscard]] bool IsDue(std::int64_t frame, double now) const {
        const Routine::promise_type& wait = routine.coroutine_.promise();
        return frame > lastFrame && now >= wait.wakeTime && !wait.awaited.IsRunning();
    }

    void Resume() {
        lastFrame = Time::Frame();
        routine.coroutine_.resume();
        // Keeps an `ended` that the body set by stopping its own handle; a body that throws also
        // counts as done.
        ended = ended || routine.coroutine_.done();
        const std::exception_ptr& thrown = routine.coroutine_.promise().thrown;
        if (thrown)
            Log::Error("The routine started in {} at {}:{} threw: {}", where.function, where.file, where.line,
                       Describe(thrown));
        LAPFIELD_ASSERT(!thrown);
    }

    Routine routine;
    Lifetime owner;
    CallSite where;
    std::int64_t lastFrame = 0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock())
        state->ended = true;
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    constexpr double ROUNDING = 1e-6; // So that 0.1f is six steps and not seven.
    wakeTime = Time::Now() + wait.count - ROUNDING;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    awaited = other;
    return {};
}

RoutineHandle RoutineRunner::Start(Routine routine, Lifetime owner, CallSite where) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), std::move(owner), where);
    // A body that finishes in its first step never enters started_.
    state->Resume();
    if (state->IsRunning())
        started_.push_back(state);
    return RoutineHandle(state);
}

void RoutineRunner::Step() {
    const std::int64_t frame = Time::Frame();
    const double now = Time::Now();
    running_.insert(running_.end(), started_.begin(), started_.end());
    started_.clear();
    // A resumed body may call Start, which adds to started_ and leaves this loop's vector alone.
    for (const auto& state : running_) {
        if (state->IsRunning() && state->IsDue(frame, now))
            state->Resume();
    }
    std::erase_if(running_, [](const auto& state) { return !state->IsRunning(); });
}

} // namespace lapfield
