#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vevizir::server {

// A few threads that run jobs, each in its turn: a lower turn first, and jobs of the same turn in the order given; but
// the job given first goes next once it has been passed over `PASSES` times in a row. So no job waits for ever behind
// jobs of lower turns that keep coming: at most `PASSES + 1` go before it for each job given before it. Once it stops,
// a job runs at once on the thread that gives it.
class Workers {
public:
    // Few enough that a request waits little behind connections that keep coming, many enough that the requests of a
    // new connection go ahead of a crowd's.
    static constexpr std::size_t PASSES = 31;

    explicit Workers(std::size_t count);
    Workers(const Workers&) = delete;
    // Also when the server that owns them fails to start, whose threads would otherwise wait for ever.
    ~Workers() { stop(); }

    void run(std::function<void()> job, std::size_t turn = 0);

    // Runs the jobs that were given, and ends the threads. Once is enough; again does nothing.
    void stop();

private:
    struct Job {
        std::function<void()> run;
        std::size_t turn;
    };

    void work();

    std::mutex _lock;
    std::condition_variable _ready;
    std::deque<Job> _jobs;   // as given
    std::size_t _passes = 0; // that the first given has been passed over
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

} // namespace vevizir::server
