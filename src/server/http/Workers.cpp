#include "server/http/Workers.h"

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
    _jobs.emplace(turn, std::move(job)); // after those of the same turn
    _ready.notify_one();
}

void Workers::stop() {
    {
        const std::scoped_lock lock(_lock);
        _stopping = true;
    }
    _ready.notify_all();
    _threads.clear();
}

void Workers::work() {
    std::unique_lock lock(_lock);
    for (;;) {
        _ready.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;
        const std::function<void()> job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace vevizir::server
