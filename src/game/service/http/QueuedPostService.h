#pragma once

#include "game/service/http/HTTPServiceAbstract.h"

#include <deque>

namespace vevizir::inline service {

// Base of the services none of whose posts may be abandoned. They go out one at a time, first in, first out, and one
// that fails does not hold up the next.
class QueuedPostService : public HTTPServiceAbstract {
protected:
    void queuePost(std::string location, FormFields fields);

    // Whether a post with this field is waiting or in flight.
    bool isQueued(const std::string& name, const std::string& value) const;
    // A field of the post whose answer is being handled.
    const std::string& answeredField(std::string_view name) const;

private:
    void onRequestEnded() final;
    void postFirst();

    std::deque<HttpRequest> _queue; // the first is in flight
    FormFields _answered;
};

} // namespace vevizir::inline service
