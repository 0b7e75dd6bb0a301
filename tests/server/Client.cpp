/*
 * Plays the game's side of the protocol for the tests, with a fresh connection for each request.
 * The configuration must be loaded first, as send looks up every path in it; a login then fills
 * the tokens, one of which post adds to its form. Transport failures and, in send, any status but
 * 200 become exceptions, while a refusal inside a 200 answer reaches the caller of get or post as
 * JSON. The free functions build the forms that the tests post.
 */
#include "server/Client.h"

#include "server/base/Files.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>

namespace vevizir::server {

Download download(const std::string& url) {
    const std::size_t path = url.find('/', std::string_view("http://").size());
    const httplib::Result result = httplib::Client(url.substr(0, path)).Get(url.substr(path));
    if (!result) throw std::runtime_error("no answer from " + url);
    return {result->status, result->body};
}

void Client::connect(const std::string& configUrl) {
    _config = Json::parse(download(configUrl).body).at("GameData");
    // Lifts the shop's settings to the top level, where send looks for them. The copy keeps the
    // source apart from the object that update changes.
    _config.update(Json(_config.at("Shopping")));
}

Json Client::get(const std::string& setting, const Form& query) {
    return send("GET", setting, query);
}

Json Client::post(const std::string& setting, Form form) {
    form.emplace("authenticity_token", authenticityToken);
    return send("POST", setting, form);
}

void Client::logIn(const std::string& setting, const Form& query) {
    const Json answer = get(setting, query);
    accessToken = answer.at("accessToken");
    authenticityToken = answer.at("authenticityToken");
}

void Client::logInSocially(char tokenDigit) {
    logIn("mobileUserAuthDataUrl", {{"access_token", "social-" + std::string(64, tokenDigit)}});
}

Json Client::spin(Form query) {
    const Json answer = get("spinUrl", with({{"lines_bet", "9"}, {"amount_bet", "1"}}, std::move(query)));
    if (answer.contains("error")) throw std::runtime_error(answer.dump());
    return answer.at("SpinResult");
}

Json Client::send(const std::string& method, const std::string& setting, const Form& form) {
    std::string path = _config.at(setting);
    if (setting == "currencyAmountUpdateUrl") path += "_android";
    const httplib::Params parameters(form.begin(), form.end());
    // The server's cookie comes second, so the server has to find it behind another one.
    const httplib::Headers headers{{"Cookie", "theme=dark; " + cookie}};

    httplib::Client http("http://" + _config.at("appDomain").get<std::string>());
    http.set_tcp_nodelay(true);
    const auto result = method == "GET" ? http.Get(path, parameters, headers) : http.Post(path, headers, parameters);
    if (!result) throw std::runtime_error(fmt::format("{} {}: {}", method, path, to_string(result.error())));
    if (result->status != 200) throw std::runtime_error(fmt::format("{} {}: status {}", method, path, result->status));
    // Keeps only the pair: "id=5; Path=/" is stored as "id=5". An answer that sets no cookie
    // leaves the old one in use.
    if (const std::string set = result->get_header_value("Set-Cookie"); !set.empty())
        cookie = set.substr(0, set.find(';'));
    return Json::parse(result->body);
}

Form bonusReport(const Json& spinResult, int points) {
    return {{"access_code", spinResult.at("bonusGameData").at("accessCode")},
            {"cw", std::to_string(points)},
            {"wd", std::to_string(points * 7 + 13)},
            {"xw", std::to_string(points * 3 + 101)},
            {"tw", "4096"},
            {"p", "vevizir"}};
}

Form receiptFor(int packageId, const std::string& orderId, const std::filesystem::path& dataFolder) {
    const std::filesystem::path keyFile = dataFolder / "store.key";
    // A key that is already there is kept, so that the signature matches what the server reads
    // from the same folder.
    if (!exists(keyFile)) std::ofstream(keyFile) << std::string(crypto_auth_KEYBYTES, 'k');
    const std::string key = readFile(keyFile).value();
    const std::string text = Json{
        {"orderId", orderId},
        {"productId", fmt::format("currency_package_{}", packageId)},
        {"purchaseToken", "t"}}.dump();

    std::array<unsigned char, crypto_auth_BYTES> signature{};
    // The signature covers these exact bytes, so the same string must go into json_data. The key
    // has to hold at least crypto_auth_KEYBYTES bytes, as its length is not passed.
    crypto_auth(signature.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                reinterpret_cast<const unsigned char*>(key.data()));
    return {{"payment_id", orderId},
            {"json_data", text},
            {"purchase_token", "t"},
            {"signed_request", fmt::format("{:02x}", fmt::join(signature, ""))},
            {"method", "payments_status_update"},
            {"currency_package_id", std::to_string(packageId)}};
}

Form with(const Form& form, Form changes) {
    // Inserting into a map skips keys it already has, so the changes win: {a:1, b:2} with {b:3}
    // gives {a:1, b:3}.
    changes.insert(form.begin(), form.end());
    return changes;
}

} // namespace vevizir::server
