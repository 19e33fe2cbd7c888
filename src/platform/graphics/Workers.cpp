/*
 * Runs jobs from a shared queue on named threads. One mutex guards the queue and the count of
 * unfinished jobs, which Run raises and Serve lowers only after a job returns, so Wait covers
 * queued and running jobs alike.
 */
#include "platform/graphics/Workers.h"

#include "platform/Threads.h"

namespace lapfield {

Workers::Workers(int threads, const std::string& name) {
    for (int thread = 0; thread < threads; ++thread) {
        threads_.push_back(
            StartThread(name + " " + std::to_string(thread + 1), [this](const std::stop_token& stop) { Serve(stop); }));
    }
}

Workers::~Workers() {
    for (std::jthread& thread : threads_)
        thread.request_stop();
    threads_.clear();
}

void Workers::Run(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    wanted_.notify_one();
}

void Workers::Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
}

void Workers::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still gives true while jobs are queued, so the queue is emptied
    // before the threads end.
    while (wanted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
        if (--unfinished_ == 0)
            done_.notify_all();
    }
}

} // namespace lapfield
