/*
 * Fetches the packages of both currencies and passes a chosen one to the store. A request event
 * makes the loader service fetch a single answer, the parser splits it into the model's coin and
 * token lists, and the service then announces both on the context bus. The configuring command has
 * to run first, since it maps the services and the commands that the two context events rely on.
 */
#include "game/shop/currency/CurrencyPackages.h"

#include "engine/core/Text.h"
#include "game/event/Events.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/AnswerBounds.h"
#include "game/service/social/ISocialService.h"

namespace vevizir::shop {
namespace {

std::shared_ptr<CurrencyPackageVO> readPackage(const Json& entry) {
    return std::make_shared<CurrencyPackageVO>(CurrencyPackageVO{
        .id = entry["id"].integer(),
        .title = entry["title"].text(),
        .description = entry["description"].text(),
        .price = entry["price"].number(),
        .currencyAmount = entry["currencyAmount"].integer(),
        .freeCurrencyAmount = entry["freeCurrencyAmount"].integer(),
        .bonusCurrencyAmount = entry["bonusCurrencyAmount"].number(),
        .totalCurrencyAmount = entry["totalCurrencyAmount"].integer(),
        .imageUrl = entry["imageUrl"].text(),
        .productUrl = entry["productUrl"].text(),
    });
}

class RequestCoinPackagesDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ICurrencyPackagesDataLoaderService> packages{*this};

    void execute(const Event&) override { packages->requestData(game->currencyPackagesDataUrl()); }
};

// Opens the store's dialog. The receipt post that follows a purchase credits it.
class BuyCurrencyCommand final : public Command {
    Inject<ISocialService> social{*this};
    Inject<UserModel> user{*this};

    void execute(const Event& event) override {
        social->buyCurrencyPackage(event[key::currencyPackageId], event.get(key::packageUrl), user->id);
    }
};

constexpr Row CONTEXT_ROWS[] = {
    row<RequestCoinPackagesDataCommand>(BuyCurrencyEvent::REQUEST_COIN_PACKAGES_DATA),
    row<BuyCurrencyCommand>(BuyCurrencyEvent::BUY_CURRENCY),
};

} // namespace

void CurrencyPackagesDataParser::parse(std::string_view answer, ShoppingModel& shopping) const {
    const Json entries = atMost(Json::parse(answer)["CurrencyPackagesData"], most::CATALOGUE, "currency packages");
    // Both lists are built up here and handed to the model after the loop, so that an entry that
    // fails to read leaves the model with its earlier lists.
    CurrencyPackageList coinPackages;
    CurrencyPackageList tokenPackages;
    for (const Json& entry : entries) {
        // Lower case makes the comparison independent of how the server capitalises the type.
        // Entries of the miles type are the ones the model keeps as token packages.
        const std::string currency = toLower(entry["currencyType"].text());
        if (currency == GameModel::CURRENCY_TYPE_COINS) coinPackages.push_back(readPackage(entry));
        else if (currency == GameModel::CURRENCY_TYPE_MILES) tokenPackages.push_back(readPackage(entry));
    }
    shopping.setCoinPackages(coinPackages);
    shopping.tokenPackages = std::move(tokenPackages);
}

void CurrencyPackagesDataLoaderService::handleLoadComplete(const std::string& answer) {
    // Parsing comes first because the event takes its lists from the model. If parsing fails, the
    // announcement is skipped and listeners keep showing what they have.
    guarded([&] {
        parser->parse(answer, *shopping);
        contextBus.send(BuyCurrencyEvent::CURRENCY_PACKAGES_DATA_RECEIVED,
                        {key::coinPackages = shopping->coinPackages(), key::tokenPackages = shopping->tokenPackages});
    });
}

// The order matters: the parser and the service must be mapped before a command can use them, and
// the commands before the request is sent, or nothing would answer it. This request stands in for
// the one a view sent before the commands existed.
void ConfigureBuyCurrencyModuleCommand::execute(const Event&) {
    injector().mapSingleton<ICurrencyPackagesDataLoaderService, CurrencyPackagesDataLoaderService>();
    injector().mapSingleton<ICurrencyPackagesDataParser, CurrencyPackagesDataParser>();
    contextBus.map(CONTEXT_ROWS);
    contextBus.send(BuyCurrencyEvent::REQUEST_COIN_PACKAGES_DATA);
}

} // namespace vevizir::shop
