/*
 * Sends posts from a queue whose front entry stays in place while it is in flight, so a post
 * queued behind it only waits. When a request ends, its fields move to _answered and the next post
 * leaves before the ended one is handled.
 */
#include "game/service/http/QueuedPostService.h"

#include <algorithm>

namespace vevizir::inline service {

void QueuedPostService::queuePost(std::string location, FormFields fields) {
    _queue.push_back({std::move(location), std::move(fields)});
    if (_queue.size() == 1) postFirst();
}

bool QueuedPostService::isQueued(const std::string& name, const std::string& value) const {
    return std::ranges::any_of(_queue, [&](const HttpRequest& queued) {
        return std::ranges::find(queued.fields, std::pair(name, value)) != queued.fields.end();
    });
}

const std::string& QueuedPostService::answeredField(std::string_view name) const {
    const auto field = std::ranges::find(_answered, name, &FormFields::value_type::first);
    if (field == _answered.end()) fail("the post had no \"{}\"", name);
    return field->second;
}

void QueuedPostService::onRequestEnded() {
    _answered = std::move(_queue.front().fields);
    _queue.pop_front();
    if (!_queue.empty()) postFirst();
}

// Both are copied, and post adds the token to its copy: it is the token of the moment of sending,
// not of queueing.
void QueuedPostService::postFirst() {
    post(_queue.front().url, _queue.front().fields);
}

} // namespace vevizir::inline service
