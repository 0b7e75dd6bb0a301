#include "game/service/http/QueuedPostService.h"

namespace vevizir::inline service {

void QueuedPostService::queuePost(std::string location, FormFields fields) {
    _queue.push_back({std::move(location), std::move(fields)});
    if (_queue.size() == 1) postFirst();
}

void QueuedPostService::onRequestEnded() {
    _queue.pop_front();
    if (!_queue.empty()) postFirst();
}

void QueuedPostService::postFirst() {
    post(_queue.front().url, _queue.front().fields);
}

} // namespace vevizir::inline service
