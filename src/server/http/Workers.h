#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace vevizir::server {

// A few threads that run jobs, each in its turn: a lower turn first, and jobs of the same turn in the order given. Once
// it stops, a job runs at once on the thread that gives it.
class Workers {
public:
    explicit Workers(std::size_t count);
    Workers(const Workers&) = delete;
    // Also when the server that owns them fails to start, whose threads would otherwise wait for ever.
    ~Workers() { stop(); }

    void run(std::function<void()> job, std::size_t turn = 0);

    // Runs the jobs that were given, and ends the threads. Once is enough; again does nothing.
    void stop();

private:
    void work();

    std::mutex _lock;
    std::condition_variable _ready;
    std::multimap<std::size_t, std::function<void()>> _jobs; // by turn, and as given within one
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

} // namespace vevizir::server
