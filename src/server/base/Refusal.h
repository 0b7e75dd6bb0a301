#pragma once

#include <stdexcept>

namespace vevizir::server {

// A request that the rules do not allow. Its message goes to the client, and whatever the request did is undone.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void refuseUnless(bool allowed, const char* reason) {
    if (!allowed) throw Refusal(reason);
}

} // namespace vevizir::server
