/*
 * Presents one sale as a downloaded picture with a buy and a close button over it. The command
 * sets both flags before it shows the view: the mediator reads isLevelUpSale while it registers,
 * to choose the offer, and the view reads closeAndForget when it closes. The chosen offer goes to
 * the view, which loads the picture and then reveals its buttons, or a notice if loading fails. A
 * purchase travels as an event to the social service, and the module bus brings back the outcome.
 */
#include "game/popup/offer/CurrencySalePopUp.h"

#include "engine/core/Text.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/kit/FilterApplicator.h"
#include "game/kit/Loaders.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/asset/CachedPicture.h"
#include "game/service/social/ISocialService.h"

#include <algorithm>

namespace vevizir::popup {

namespace {

// Where a picture leaves room for the buttons and the description. It names its layout: "sale_art_2.png".
struct SaleLayout {
    std::string_view variant;
    Point closeButton;
    Point buyButton;
    Point description;
    double descriptionSize;
};

constexpr SaleLayout LAYOUTS[] = {
    {"1", {736, 122}, {395, 358}, {248, 212}, 40},
    {"2", {662, 97}, {395, 403}, {232, 275}, 38},
    {"3", {732, 237}, {390, 473}, {218, 348}, 40},
    {"4", {786, 165}, {395, 403}, {236, 287}, 38},
};

// All but the level-up sale are enlarged about the middle of the stage, and set 30 px lower.
constexpr double ENLARGED_SCALE = 1.3;
// Scaling by 1.3 about the middle moves the origin by -0.15 of the stage's size. For 960 by 640
// that is -144 and -96, and 30 px lower makes the latter -66.
constexpr Point ENLARGED_ORIGIN{-144, -66};

constexpr Millis CLOSE_DELAY = 2s;     // after a purchase
constexpr Millis SPINNER_DELAY = 0.3s; // a picture that comes sooner needs none

// "2.png" of "sale_art_2.png".
std::string textAfterArtMark(std::string_view address) {
    // Without the mark there is a single piece and the result is empty, which namesLayout takes as
    // no layout.
    const std::vector<std::string> pieces = split(address, "_art_");
    return pieces.size() > 1 ? pieces[1] : "";
}

// Whether more than an extension follows the mark.
bool namesLayout(std::string_view address) {
    // Only lengths are compared: "2.png" has five characters and passes, while a bare ".png" has
    // four and does not.
    return textAfterArtMark(address).size() > std::string_view(".png").size();
}

} // namespace

CurrencySalePopUpView::CurrencySalePopUpView() {
    CurrencySalePopUpDisplay& clip = *currencySalePopUpDisplay;
    enableButtons(true);
    soundOver(clip.buyBtn);
    soundOver(clip.closeBtn);
    // Both click handlers ask for the enabled state themselves, so a click during a pending
    // purchase does nothing.
    listen(clip.buyBtn, PointerEvent::CLICK, [this] {
        if (currencySalePopUpDisplay->buyBtn.enable()) buy();
    });
    listen(clip.closeBtn, PointerEvent::CLICK, [this] {
        if (!currencySalePopUpDisplay->closeBtn.enable()) return;
        raise(SoundEvent::BUTTON_CLICKED);
        close();
    });
    clip.buyBtn.visible = clip.closeBtn.visible = clip.descriptionTxt.visible = false;
    dimStage();
}

void CurrencySalePopUpView::setData(const SaleOffer& offer) {
    _sale = offer.sale;
    loadArt(offer.artAddress);
    currencySalePopUpDisplay->descriptionTxt.setHtmlText(
        replaceFirst(_sale->description, "{coins}", formatNumber(_sale->totalCurrencyAmount)));

    // A regular sale is always looked up, a level-up sale only if its address names a layout. A
    // destination's welcome sale keeps the positions that the clip came with.
    if (offer.kind == CurrencySaleVO::TYPE_REGULAR_SALE ||
        (offer.kind == CurrencySaleVO::TYPE_LEVEL_UP && namesLayout(offer.artAddress))) {
        const std::string tail = textAfterArtMark(offer.artAddress);
        // "2.png" is cut at its first dot to "2". Without a dot, find returns npos and substr
        // keeps the whole text.
        applyLayout(tail.substr(0, tail.find('.')));
    }
}

void CurrencySalePopUpView::enableButtons(bool enable) {
    currencySalePopUpDisplay->buyBtn.setEnable(enable);
    currencySalePopUpDisplay->closeBtn.setEnable(enable);
}

void CurrencySalePopUpView::close() {
    raise(hideEvent(closeAndForget ? ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED
                                   : ClientEvent::HIDE_CURRENCY_SALE_POPUP));
}

void CurrencySalePopUpView::applyLayout(std::string_view variant) {
    const auto* layout = std::ranges::find(LAYOUTS, variant, &SaleLayout::variant);
    // An unknown variant, the empty one included, leaves the clip as it was drawn.
    if (layout == std::end(LAYOUTS)) return;

    CurrencySalePopUpDisplay& clip = *currencySalePopUpDisplay;
    clip.closeBtn.moveTo(layout->closeButton.x, layout->closeButton.y);
    clip.buyBtn.moveTo(layout->buyButton.x, layout->buyButton.y);
    clip.descriptionTxt.moveTo(layout->description.x, layout->description.y);
    clip.descriptionTxt.setFontSize(layout->descriptionSize);
}

void CurrencySalePopUpView::loadArt(const std::string& address) {
    Clip& placeholder = currencySalePopUpDisplay->salePlaceholderMc;
    CachedPicture& art = *placeholder.add<CachedPicture>();
    art.loader().box = placeholder.localBounds();
    listen(art, PictureEvent::LOADED, [this] { showOffer(); });
    listen(art, PictureEvent::FAILED, [this] { showFailure(); });
    // Must precede load(): both picture handlers use _spinner without a check, and it would still
    // be null if an answer came during that call.
    showSpinner();
    art.load(address);
}

void CurrencySalePopUpView::showSpinner() {
    _spinner = add<SpinLoader>();
    _spinner->moveTo(Stage::WIDTH / 2, Stage::HEIGHT / 2);
    _spinner->alpha = 0;
    // Stays transparent for the first 0.3 s and is fully visible at 0.55 s, so a picture that
    // arrives after 0.2 s is preceded by no visible spinner.
    tween(*this, *_spinner, 0.25s).alpha(1).delay(SPINNER_DELAY);
}

void CurrencySalePopUpView::showOffer() {
    _spinner->removeFromParent();
    CurrencySalePopUpDisplay& clip = *currencySalePopUpDisplay;
    clip.buyBtn.visible = clip.closeBtn.visible = true;
    FilterApplicator::applyTextFilter(clip.descriptionTxt);
}

void CurrencySalePopUpView::showFailure() {
    _spinner->removeFromParent();
    CurrencySalePopUpDisplay& clip = *currencySalePopUpDisplay;
    clip.unavailableMc.visible = clip.closeBtn.visible = true;
    // The layout's place for the button belongs to a picture that did not arrive, so it moves to
    // the notice. The buy button stays hidden.
    clip.closeBtn.moveTo(clip.unavailableMc.x, clip.unavailableMc.y);
}

void CurrencySalePopUpView::buy() {
    const CurrencySaleVO& sale = require(_sale, "the sale");
    // Disabled before the event goes out, so a second click cannot start another purchase. They
    // are enabled again when the player closes the social window.
    enableButtons(false);
    raise(SoundEvent::BUTTON_CLICKED);
    raise(BuyCurrencyEvent::BUY_CURRENCY, {key::currencyPackageId = sale.id, key::productUrl = sale.productUrl});
}

void CurrencySalePopUpMediator::onRegister() {
    relay(view, moduleBus, {ClientEvent::HIDE_CURRENCY_SALE_POPUP, ClientEvent::HIDE_CURRENCY_SALE_POPUP_FORCED});
    relayButtonSounds();
    onView(BuyCurrencyEvent::BUY_CURRENCY, [this](const Event& e) {
        social->buyCurrencyPackage(e[key::currencyPackageId], e[key::productUrl], user->id);
    });
    moduleBus.on(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, [this] { view->enableButtons(true); });
    moduleBus.on(ClientEvent::COIN_PACKAGE_PURCHASED, [this] {
        // Sends the plain hide type whatever closeAndForget says, as that flag concerns only
        // close().
        after(CLOSE_DELAY, [this] { moduleBus.send(view->hideEvent(ClientEvent::HIDE_CURRENCY_SALE_POPUP)); });
    });

    const std::optional<SaleOffer> offer = chooseOffer();
    if (!offer) {
        // Works this early only because the relay above is already in place to carry the hide
        // event to the module bus.
        view->close();
        return;
    }
    view->setData(*offer);
    if (!view->isLevelUpSale) {
        view->setScale(ENLARGED_SCALE);
        view->moveTo(ENLARGED_ORIGIN.x, ENLARGED_ORIGIN.y);
    }
}

std::optional<SaleOffer> CurrencySalePopUpMediator::chooseOffer() const {
    const auto& destination = destinations->selectedDestination;
    const auto& usualSale = destination ? user->destinationCurrencySale : user->currencySale;
    const auto& sale = view->isLevelUpSale ? user->levelUpCurrencySale : usualSale;
    // Checked even where a destination's picture will replace this one, so a sale with an empty
    // address is never offered.
    if (!sale || sale->saleImageUrl.empty()) return std::nullopt;

    SaleOffer offer{CurrencySaleVO::TYPE_REGULAR_SALE, sale, sale->saleImageUrl};
    // A level-up sale of another currency type stays regular and keeps its own picture. For this
    // type, "sale_art_3.png" is used as it is, while "sale.png" gives way to the selected
    // destination's picture, or to no offer if none is selected.
    if (view->isLevelUpSale && toLower(sale->currencyType) == "coinspromo") {
        offer.kind = CurrencySaleVO::TYPE_LEVEL_UP;
        if (namesLayout(sale->saleImageUrl)) return offer;
        if (!destination) return std::nullopt;
        offer.artAddress = sale->destiantionSaleImageUrl(destination->name);
    } else if (!view->isLevelUpSale && destination) {
        offer.kind = CurrencySaleVO::TYPE_DESTINATION_WELCOME;
        offer.artAddress = sale->destiantionSaleImageUrl(destination->name);
    }
    return offer;
}

void ShowCurrencySalePopUpCommand::execute(const Event& event) {
    const auto view = std::make_shared<CurrencySalePopUpView>();
    view->isLevelUpSale = event.get(key::isLevelUpSale);
    view->closeAndForget = event.get(key::closeAndForget);
    show(view);
}

} // namespace vevizir::popup
