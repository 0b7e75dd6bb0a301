#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace vevizir::inline engine {

// Something absent or malformed was met. It unwinds to the nearest guard, at the latest the loop's turn.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

// What a pointer or an optional holds; fails when it holds nothing.
template <class Maybe>
auto& require(Maybe&& maybe, std::string_view what) {
    if (!maybe) fail("{} is absent", what);
    return *maybe;
}

} // namespace vevizir::inline engine
