/*
 * Passes each call, with its arguments as JSON, to `recordCall` and does nothing more.
 */
#include "device/PageBridge.h"

#include "device/StandIn.h"

namespace vevizir::device {

void LocalPageBridge::call(const std::string& function, const Json::List& arguments) {
    recordCall("page {} {}", function, Json::list(arguments).dump());
}

} // namespace vevizir::device
