// A few threads that run jobs handed to them by one thread, which then waits for them all.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lapfield {

class Workers {
public:
    /// The threads are named `name` and their number from 1.
    Workers(int threads, const std::string& name);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    [[nodiscard]] int Count() const { return static_cast<int>(threads_.size()); }

    /// The job starts as soon as a thread is free.
    void Run(std::function<void()> job);

    /// Returns once every job handed over so far has finished. What they wrote is then the caller's to read.
    void Wait();

private:
    void Serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_; ///< Last, so that they stop before what they use goes.
};

} // namespace lapfield
