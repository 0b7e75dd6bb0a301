#pragma once

#include "device/Prompter.h"
#include "engine/core/EventDispatcher.h"
#include "engine/display/Geometry.h"

namespace vevizir::device {

// Both carry key::location, and neither is raised inside a call to the view.
struct WebViewEvent : EventClass<"WebViewEvent"> {
    static constexpr Type LOCATION_CHANGE{"web_view_location_change"};
    static constexpr Type LOAD_ERROR{"web_view_load_error"};
};

namespace key {
inline constexpr Key<std::string> location{"location"};
}

// A web page shown above everything that the game draws. It leaves the screen when its last holder lets go.
class IWebView : public EventDispatcher {
public:
    virtual void attach() = 0;
    virtual void detach() = 0;
    // In stage coordinates.
    virtual void setRectangle(const Rect& rectangle) = 0;
    virtual void load(const std::string& address) = 0;
    // Does nothing when there is no earlier page.
    virtual void historyBack() = 0;
    virtual std::string location() const = 0;
    // Leaves the screen and raises nothing more.
    virtual void dispose() = 0;
};

class IBrowser {
public:
    virtual ~IBrowser() = default;

    virtual std::shared_ptr<IWebView> createWebView() = 0;
    // In a new window outside the game; a "market://" address goes to the device's store.
    virtual void openOutside(const std::string& address) = 0;
};

// Its web views show a page's text and links. It starts no other program: a panel says what a phone would open.
class LocalBrowser final : public IBrowser, public Owner {
public:
    explicit LocalBrowser(std::shared_ptr<Prompter> prompter) : _prompter(std::move(prompter)) {}

    std::shared_ptr<IWebView> createWebView() override;
    void openOutside(const std::string& address) override;

private:
    std::shared_ptr<Prompter> _prompter;
};

} // namespace vevizir::device
