/*
 * Opens an advertising page in a web view over a panel. The command stops if ads are off;
 * otherwise it gives the view its own copy of the account settings and a placement, which together
 * form the page's address. The page loads once the panel is created, and onLocation then handles
 * each address that the web view reports. Closing the pop-up, removing it from the stage and
 * loading another page all go through releaseWebView.
 */
#include "game/popup/offer/InAppOfferPopUp.h"

#include "device/Device.h"
#include "device/WebView.h"
#include "engine/core/Loop.h"
#include "engine/core/Text.h"
#include "engine/net/Url.h"
#include "game/model/game/GameModel.h"
#include "game/popup/offer/ShortagePopUps.h"

#include <utility>

namespace vevizir::popup {

namespace {

constexpr Rect PAGE_AREA{66, 110, 825, 495}; // on the stage
// Ends in "id=" because setPlacementType appends the placement's id directly.
constexpr std::string_view LOCAL_PAGE = "/html5Bar/mobile.html?id=";

bool mentions(std::string_view location, std::string_view link) {
    // Only the location is put in lower case, so link must be passed in lower case to match.
    return toLower(location).find(link) != std::string::npos;
}

// Mentioning the store is not enough: a page could hide that in an address that makes the device open a file or an app.
bool isStoreLink(std::string_view location) {
    return mentions(location, "market://") && (url::scheme(location) == "market" || url::isWeb(location));
}

} // namespace

void InAppOfferPopUpView::setPlacementType(std::string_view placementType) {
    // The address is built at once and captured by value, because placementType does not own its
    // text and loading may happen later.
    whenCreated([this, address = _account.APP_NEXT_URL + placementIdOf(placementType)] { loadPage(address); });
}

void InAppOfferPopUpView::close() {
    releaseWebView();
    raise(hideEvent(ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED));
}

void InAppOfferPopUpView::onCreationComplete() {
    dimStage();
    addChild(inAppOfferPopUpDisplay);
    onClosingTap(inAppOfferPopUpDisplay->closeBtn, [this] { close(); });
}

const std::string& InAppOfferPopUpView::placementIdOf(std::string_view placementType) const {
    if (placementType == OUT_OF_TOKENS.placementType) return _account.OUT_OF_TOKENS_PLACEMENT_ID;
    if (placementType == NOT_ENOUGH_COINS.placementType) return _account.NOT_ENOUGH_COINS_PLACEMENT_ID;
    if (placementType == NOT_ENOUGH_TOKENS.placementType) return _account.NOT_ENOUGH_TOKENS_PLACEMENT_ID;
    // Any unrecognised type also ends up here.
    return _account.OUT_OF_COINS_PLACEMENT_ID;
}

void InAppOfferPopUpView::loadPage(const std::string& address) {
    const auto& browser = device::Device::current().browser;
    // Without a browser the panel stays open with no page, and its close button still works.
    if (!browser) return;

    releaseWebView();
    _webView = browser->createWebView();
    _webView->attach();
    _webView->setRectangle(PAGE_AREA);
    listen(*_webView, device::WebViewEvent::LOCATION_CHANGE,
           [this](const Event& e) { onLocation(e[device::key::location]); });
    listen(*_webView, device::WebViewEvent::LOAD_ERROR, [this] { onLocation(_webView->location()); });
    _webView->load(address);
}

void InAppOfferPopUpView::onLocation(const std::string& location) {
    if (isStoreLink(location)) device::Device::current().browser->openOutside(location);
    _webView->historyBack();
    // Has to come last, since it clears the _webView that the step back needs. The panel itself
    // stays open.
    if (mentions(location, "closeappnext://")) releaseWebView();
}

void InAppOfferPopUpView::releaseWebView() {
    // Emptying the member first makes a repeated call harmless, as when close() is followed by
    // removal from the stage.
    auto webView = std::exchange(_webView, nullptr);
    if (!webView) return;

    // Done before the teardown, so that no notice raised by it reaches onLocation, which would
    // find _webView null.
    unlisten(*webView);
    webView->detach();
    webView->dispose();
    // This may run inside one of the web view's own notices.
    Loop::current().releaseAtEndOfTurn(std::move(webView));
}

void InAppOfferPopUpMediator::onRegister() {
    relay(view, moduleBus, {ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED});
    relayButtonSounds();
    moduleBus.on(ClientEvent::EXPORTING_SCREENSHOT, [this] { view->close(); });
}

void ShowInAppOfferPopUpCommand::execute(const Event& event) {
    if (!game->showInAppAd) return;

    // A copy, so the fallback address below does not alter the shared settings.
    OfferBarSettings account = settings->offerBar;
    if (account.APP_NEXT_URL.empty()) account.APP_NEXT_URL = game->appDomain().append(LOCAL_PAGE);
    const auto view = std::make_shared<InAppOfferPopUpView>(std::move(account));
    view->setPlacementType(event.get(key::placementType));
    show(view);
}

} // namespace vevizir::popup
