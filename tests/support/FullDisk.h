#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vevizir {

// While it lives, a write beyond that many bytes of any file fails, after `onOverflow` has run.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0, void (*onOverflow)(int) = SIG_IGN) : _handler(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

} // namespace vevizir
