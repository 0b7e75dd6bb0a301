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
    // The longest token that is kept, in bytes as it goes back to the server: percent-encoded, in the query of the
    // login's GET. The request line of that GET is bounded with the head, at 8 kB by common servers and the local one
    // alike; half of what the game itself sends at most leaves the rest for the address and the cookies.
    static constexpr std::size_t LONGEST_TOKEN_SENT = HttpRequest::LONGEST_HEAD / 2;

    // Whether the next login could send the token back: it is printable ASCII, as an access token is, and not too long.
    static bool canSendBack(std::string_view token);

    void requestData(const std::string& loginUrl) override { request(loginUrl + "&platform=ANDROID"); }

private:
    void handleLoadComplete(const std::string& answer) override;
    Json readLogin(const std::string& answer) const;
};

} // namespace vevizir::inline service
