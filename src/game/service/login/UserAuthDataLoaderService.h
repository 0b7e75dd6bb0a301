#pragma once

#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

class IUserAuthDataLoaderService {
public:
    virtual ~IUserAuthDataLoaderService() = default;
    // The address has its query begun, with any token in it percent-encoded.
    virtual void requestData(const std::string& loginUrl) = 0;
};

// Logs the player in on the game server, keeps the tokens that it answers with and sends USER_AUTH_DATA_RECEIVED.
class UserAuthDataLoaderService final : public HTTPServiceAbstract, public IUserAuthDataLoaderService {
public:
    void requestData(const std::string& loginUrl) override { request(loginUrl + "&platform=ANDROID"); }

private:
    void handleLoadComplete(const std::string& answer) override;
    Json readLogin(const std::string& answer) const;
};

} // namespace vevizir::inline service
