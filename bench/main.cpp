#include "Bench.h"

#include <algorithm>
#include <sched.h>

using namespace vevizir;

namespace {

// Memory comes first: its peak is that of the whole process.
constexpr std::pair<std::string_view, void (*)()> SECTIONS[] = {
    {"memory", bench::measureMemory},
    {"start", bench::measureStart},
    {"frames", bench::measureFrames},
    {"server", bench::measureServer},
};

void keepToOneCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(std::max(0, sched_getcpu()), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    if (wanted == "--show-login-buttons") {
        bench::showLoginButtons();
        return EXIT_SUCCESS;
    }
    if (argc > 2 || (argc == 2 && std::ranges::count(SECTIONS, wanted, [](const auto& s) { return s.first; }) == 0)) {
        fail("usage: vevizir-bench [memory|start|frames|server]");
    }

    keepToOneCore();
    for (const auto& [name, measure] : SECTIONS) {
        if (wanted.empty() || wanted == name) measure();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "vevizir-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
