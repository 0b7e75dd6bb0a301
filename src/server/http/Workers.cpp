/*
 * Threads share one queue under one lock, which each lets go while it waits or runs a job, so jobs
 * run side by side and may give further ones.
 */
#include "server/http/Workers.h"

#include <algorithm>
#include <utility>

namespace vevizir::server {

Workers::Workers(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) _threads.emplace_back([this] { work(); });
}

void Workers::run(std::function<void()> job, std::size_t turn) {
    std::unique_lock lock(_lock);
    if (_stopping) {
        lock.unlock();
        return job();
    }
    _jobs.push_back({std::move(job), turn});
    _ready.notify_one();
}

void Workers::stop() {
    {
        const std::scoped_lock lock(_lock);
        _stopping = true;
    }
    _ready.notify_all();
    // Joins the threads, which first empty the queue.
    _threads.clear();
}

void Workers::work() {
    std::unique_lock lock(_lock);
    for (;;) {
        _ready.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;
        auto next = std::ranges::min_element(_jobs, {}, &Job::turn);
        // Compared before it grows: after 31 passes in a row, the next pick takes the first job
        // whatever its turn.
        if (next != _jobs.begin() && _passes++ == PASSES) next = _jobs.begin();
        if (next == _jobs.begin()) _passes = 0;
        const std::function<void()> job = std::move(next->run);
        _jobs.erase(next);
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace vevizir::server
