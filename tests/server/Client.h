#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace vevizir::server {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

struct Download {
    int status = 0;
    std::string body;
};

Download download(const std::string& url);

// Speaks to the server as the game does: it finds each path in the configuration, and keeps the cookie and the tokens.
class Client {
public:
    explicit Client(const std::string& configUrl) { connect(configUrl); }

    // Goes on with the same login at another address.
    void connect(const std::string& configUrl);

    Json get(const std::string& setting, const Form& query = {});
    Json post(const std::string& setting, Form form = {}); // adds the authenticity token unless the form has one

    void logIn(const std::string& setting, const Form& query = {});
    void logInSocially(char tokenDigit = 'a');
    Json user() { return get("userDataUrl").at("UserData"); }
    Json open(int destination) { return get("slotDataUrl", {{"did", std::to_string(destination)}}); }
    Json spin(Form query = {}); // nine lines of one coin unless it says otherwise; answers the SpinResult

    std::string accessToken;
    std::string authenticityToken;
    std::string cookie;

private:
    Json send(const std::string& method, const std::string& setting, const Form& form);

    Json _config;
};

// The fields with which the game reports a bonus game.
Form bonusReport(const Json& spinResult, int points);

// The fields of a purchase, signed with the key in `dataFolder`, which is made if it is missing.
Form receiptFor(int packageId, const std::string& orderId, const std::filesystem::path& dataFolder);

// `form` with `changes` put over it.
Form with(const Form& form, Form changes);

} // namespace vevizir::server
