/*
 * Splits the loading of badges into a service that makes the HTTP request and a parser that fills
 * the model, each behind an interface through which others can use it.
 */
#pragma once

#include "game/model/badge/BadgeModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

class IBadgeInventoryDataParser {
public:
    virtual ~IBadgeInventoryDataParser() = default;
    // The model is an argument, so the parser itself holds no state between answers.
    virtual void parse(std::string_view answer, BadgeModel& model) const = 0;
};

// Replaces the badge catalogue.
class BadgeInventoryDataParser final : public IBadgeInventoryDataParser {
public:
    void parse(std::string_view answer, BadgeModel& model) const override;
};

class IBadgeInventoryDataLoaderService {
public:
    virtual ~IBadgeInventoryDataLoaderService() = default;
    virtual void requestData(const std::string& catalogueUrl) = 0;
};

// Fetches the catalogue of all badges and sends BADGE_INVENTORY_DATA_RECEIVED.
class BadgeInventoryDataLoaderService final : public HTTPServiceAbstract, public IBadgeInventoryDataLoaderService {
public:
    // Returns nothing of the result: the answer comes to handleLoadComplete.
    void requestData(const std::string& catalogueUrl) override { request(catalogueUrl); }

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<BadgeModel> badges{*this};
    Inject<IBadgeInventoryDataParser> parser{*this};
};

} // namespace vevizir::inline service
