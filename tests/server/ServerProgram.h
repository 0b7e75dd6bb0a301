#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vevizir::server {

// How a run of vevizir-server ended.
struct Ended {
    int status = -1;    // its exit status, or -1 when a signal ended it
    std::string output; // and its errors
};

// The exit status of a child in which `prepare` has failed.
constexpr int UNPREPARED = 77;

// Runs vevizir-server with `arguments` until it ends, or until it has started to serve, when it is killed. `prepare`
// runs first in the child, and may make a condition there that the test alone sees; it makes only system calls.
Ended runServerProgram(const std::vector<std::string>& arguments, const std::function<bool()>& prepare = {});

} // namespace vevizir::server
