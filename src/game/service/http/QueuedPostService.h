#pragma once

#include "game/service/http/HTTPServiceAbstract.h"

#include <deque>

namespace vevizir::inline service {

// Base of the services none of whose posts may be abandoned. They go out one at a time, first in, first out, and one
// that fails does not hold up the next.
class QueuedPostService : public HTTPServiceAbstract {
protected:
    void queuePost(std::string location, FormFields fields);

private:
    void onRequestEnded() final;
    void postFirst();

    std::deque<HttpRequest> _queue; // the first is in flight
};

} // namespace vevizir::inline service
