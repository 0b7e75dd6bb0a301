#include "engine/net/Wire.h"

#include "engine/core/Text.h"

namespace vevizir::inline engine {
namespace {

// As browsers do; further requests to a host wait their turn.
constexpr long CONNECTIONS_PER_HOST = 6;
constexpr long MAX_REDIRECTS = 10;
constexpr int LONGEST_SLEEP_MS = 100;
constexpr const char* WEB_PROTOCOLS = "http,https";

std::size_t onBytes(char* bytes, std::size_t, std::size_t count, CURL* transfer) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &exchange);
    if (exchange->received.size() + count > exchange->sizeLimit) return CURL_WRITEFUNC_ERROR;
    // A package is megabytes: room for all that the head announces, rather than room that grows by copying.
    if (exchange->received.empty()) {
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && static_cast<std::size_t>(announced) <= exchange->sizeLimit)
            exchange->received.reserve(static_cast<std::size_t>(announced));
    }
    exchange->received.append(bytes, count);
    return count;
}

int onProgress(HttpExchange* exchange, curl_off_t expectedSize, curl_off_t, curl_off_t, curl_off_t) {
    exchange->expectedSize = static_cast<std::size_t>(expectedSize);
    return 0;
}

bool isUnsafe(CURLcode result) {
    return result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_UNSUPPORTED_PROTOCOL;
}

} // namespace

Wire::Wire(Millis silenceLimit) : _silenceSeconds(std::chrono::ceil<std::chrono::seconds>(silenceLimit).count()) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) fail("the HTTP library cannot start");
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
    _cookieJar = curl_share_init();
    curl_share_setopt(_cookieJar, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

Wire::~Wire() {
    while (!_transfers.empty()) abort(*_transfers.begin()->first);
    curl_multi_cleanup(_multi);
    curl_share_cleanup(_cookieJar);
    curl_global_cleanup();
}

void Wire::start(HttpExchange& exchange) {
    const HttpRequest& request = exchange.request;
    const bool posts = request.method == HttpRequest::Method::post;
    const std::string address = request.address();

    CURL* transfer = curl_easy_init();
    if (!transfer) fail("no memory for a request");
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    if (posts) curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, url::encodeForm(request.fields).c_str());
    // The library sends a request again, unasked, when a connection that it reused closes before any answer. The server
    // may have acted on the first by then, so a request that changes state goes on a connection of its own.
    if (posts || request.changesState) {
        curl_easy_setopt(transfer, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    }
    if (url::isLoopback(address)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(transfer, CURLOPT_SHARE, _cookieJar);
    curl_easy_setopt(transfer, CURLOPT_COOKIEFILE, ""); // switches cookies on and reads no file
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, _silenceSeconds);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, _silenceSeconds);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, transfer);
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(transfer, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, &exchange);

    _transfers[&exchange] = transfer;
    curl_multi_add_handle(_multi, transfer);
}

void Wire::abort(HttpExchange& exchange) {
    const auto entry = _transfers.extract(&exchange);
    if (!entry) return;
    curl_multi_remove_handle(_multi, entry.mapped());
    curl_easy_cleanup(entry.mapped());
}

void Wire::pump() {
    if (_transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

void Wire::waitFor(HttpExchange& exchange) {
    for (pump(); carries(exchange); pump()) curl_multi_poll(_multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
}

void Wire::finish(CURL* transfer, CURLcode result) {
    HttpExchange* exchange = nullptr;
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &exchange);
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    abort(*exchange);

    // The library's fixed texts only: its detailed ones can quote the address.
    if (result == CURLE_WRITE_ERROR) exchange->answer = HttpAnswer::failed("the answer is too large");
    else if (isUnsafe(result)) exchange->answer = HttpAnswer::refused(curl_easy_strerror(result));
    else if (result != CURLE_OK) exchange->answer = HttpAnswer::failed(curl_easy_strerror(result));
    else if (status / 100 != 2) exchange->answer = HttpAnswer::failed(fmt::format("status {}", status));
    else exchange->answer = HttpAnswer{std::move(exchange->received)};
}

} // namespace vevizir::inline engine
