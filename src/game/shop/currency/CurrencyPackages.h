#pragma once

#include "engine/framework/Command.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

// Fetching the coin and token packages, and handing one to the store.
namespace vevizir::shop {

class ICurrencyPackagesDataParser {
public:
    virtual ~ICurrencyPackagesDataParser() = default;
    virtual void parse(std::string_view answer, ShoppingModel& shopping) const = 0;
};

// Replaces both lists of the model. A package of neither currency is dropped.
class CurrencyPackagesDataParser final : public ICurrencyPackagesDataParser {
public:
    void parse(std::string_view answer, ShoppingModel& shopping) const override;
};

class ICurrencyPackagesDataLoaderService {
public:
    virtual ~ICurrencyPackagesDataLoaderService() = default;
    virtual void requestData(const std::string& url) = 0;
};

// Answers with CURRENCY_PACKAGES_DATA_RECEIVED.
class CurrencyPackagesDataLoaderService final : public HTTPServiceAbstract, public ICurrencyPackagesDataLoaderService {
public:
    void requestData(const std::string& url) override { request(url); }

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<ICurrencyPackagesDataParser> parser{*this};
    Inject<ShoppingModel> shopping{*this};
};

// Maps the service and the commands and asks for the packages, when the pop-up first opens.
class ConfigureBuyCurrencyModuleCommand final : public Command {
    void execute(const Event&) override;
};

} // namespace vevizir::shop
