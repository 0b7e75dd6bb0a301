/*
 * Passes tracking calls to the device's analytics in production mode and drops them otherwise.
 * Events travel from trackingEvent over the bus to TrackEventCommand, which unpacks them for the
 * service.
 */
#include "game/service/tracking/TrackingService.h"

#include "device/Analytics.h"
#include "device/Device.h"
#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

namespace {

device::IAnalytics& tracker() {
    return *device::Device::current().analytics;
}

} // namespace

void TrackingService::init(bool productionMode, const std::string& account, bool trackLaunch,
                           const Label& launchLabel) {
    // Stored in either case, so a later init with false switches tracking off again.
    _produtionMode = productionMode;
    if (!productionMode) return;
    tracker().start(account);
    // The parameter hides the method of the same name, hence the explicit this.
    if (trackLaunch) this->trackLaunch(launchLabel);
}

bool TrackingService::trackLaunch(const Label& label) {
    return trackEvent("App", "Launch", label);
}

bool TrackingService::trackEvent(const std::string& category, const std::string& action, const Label& label,
                                 std::optional<double> value) {
    // Outside production mode the result is false and the tracker is not touched, which matters
    // because it was never started.
    return _produtionMode && tracker().trackEvent(category, action, label, value);
}

void TrackingService::trackPage(const std::string& page) {
    if (_produtionMode) tracker().trackPage(page);
}

Event trackingEvent(std::string action, std::optional<std::string> label) {
    const Event event(ClientEvent::CLIENT_TRACK_EVENT, {key::action = std::move(action)});
    // Without a label the key is left out altogether, and TrackEventCommand tells the two cases
    // apart by that.
    return label ? event.with({key::label = std::move(*label)}) : event;
}

void InitializeTrackerCommand::execute(const Event& event) {
    // Leaves the other arguments at their defaults, so in production the launch is tracked here,
    // without a label.
    tracking->init(event[key::productionMode], event[key::account]);
}

void TrackEventCommand::execute(const Event& event) {
    const std::string* label = event.find(key::label);
    tracking->trackEvent(TrackingService::CATEGORY_CLIENT, event[key::action],
                         label ? std::optional(*label) : std::nullopt);
}

} // namespace vevizir::inline service
