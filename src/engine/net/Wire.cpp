#include "engine/net/Wire.h"

#include "engine/core/Text.h"

namespace vevizir::inline engine {
namespace {

// As browsers do; further requests to a host wait their turn.
constexpr long CONNECTIONS_PER_HOST = 6;
constexpr long MAX_REDIRECTS = 10;
constexpr int LONGEST_SLEEP_MS = 100;
constexpr const char* WEB_PROTOCOLS = "http,https";

// Below this, over a whole silence limit, a connection counts as silent: a server that drips its answer byte by byte
// would otherwise hold a request for hours. The slowest honest link brings some kilobytes a second.
constexpr long SLOWEST_BYTES_PER_SECOND = 1024;
// An answer of unknown size grows by doubling up to this; past it, room for the whole limit is taken at once.
constexpr std::size_t DOUBLING_BYTES = 1 << 20;

// Doubling copies what came so far into room twice its size, so that near the limit an answer would take twice the
// limit. The system lends the pages of a large block only as they are written, so room for the whole limit costs no
// more than the bytes that come.
void makeRoom(std::string& received, std::size_t needed, std::size_t limit) {
    if (needed <= received.capacity()) return;
    received.reserve(needed > DOUBLING_BYTES ? limit : std::max(needed, 2 * received.capacity()));
}

// The count of bytes kept: any other fails the transfer.
std::size_t keep(HttpExchange& exchange, const char* bytes, std::size_t count, CURL* transfer) {
    if (exchange.received.size() + count > exchange.sizeLimit) return CURL_WRITEFUNC_ERROR;
    // A package is megabytes: room for all that the head announces, rather than room that grows by copying. An answer
    // that announces more than the limit is refused before it is downloaded.
    if (exchange.received.empty()) {
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0 && static_cast<std::size_t>(announced) > exchange.sizeLimit) return CURL_WRITEFUNC_ERROR;
        if (announced > 0) exchange.received.reserve(static_cast<std::size_t>(announced));
    }
    makeRoom(exchange.received, exchange.received.size() + count, exchange.sizeLimit);
    exchange.received.append(bytes, count);
    return count;
}

std::size_t onBytes(char* bytes, std::size_t, std::size_t count, CURL* transfer) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &exchange);
    // No exception may cross the library's frames: without room for the bytes, the transfer fails.
    try {
        return keep(*exchange, bytes, count, transfer);
    } catch (const std::bad_alloc&) {
        exchange->outOfMemory = true;
        return CURL_WRITEFUNC_ERROR;
    }
}

int onProgress(HttpExchange* exchange, curl_off_t expectedSize, curl_off_t, curl_off_t, curl_off_t) {
    exchange->expectedSize = static_cast<std::size_t>(expectedSize);
    return 0;
}

// Beside the address, the host and the cookies: "POST  HTTP/1.1", "Host: :65535", "Accept: */*",
// "Proxy-Connection: Keep-Alive" and "Cookie: ", each with its line end.
constexpr std::size_t FIXED_HEAD_BYTES = 14 + 2 + 12 + 2 + 11 + 2 + 28 + 2 + 8 + 2;
// "; " before a cookie and "=" within it.
constexpr std::size_t COOKIE_JOINERS = 3;

// The host and path of an address, as libcurl reads it; nothing when it cannot.
std::optional<std::pair<std::string, std::string>> hostAndPath(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* host = nullptr;
    char* path = nullptr;
    std::optional<std::pair<std::string, std::string>> found;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parts.get(), CURLUPART_PATH, &path, 0) == CURLUE_OK)
        found.emplace(toLower(host), path);
    curl_free(host);
    curl_free(path);
    return found;
}

// Whether a cookie of this domain may go to the host: the same, or a domain that the host lies in.
bool domainMatches(std::string_view host, std::string_view domain) {
    if (domain.starts_with("#HttpOnly_")) domain.remove_prefix(10);
    if (domain.starts_with('.')) domain.remove_prefix(1);
    const std::string lowered = toLower(std::string(domain));
    return host == lowered || (host.ends_with(lowered) && host[host.size() - lowered.size() - 1] == '.');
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
    _cookieReader = curl_easy_init();
    if (!_cookieReader) fail("no memory for the HTTP library");
    curl_easy_setopt(_cookieReader, CURLOPT_SHARE, _cookieJar);
    curl_easy_setopt(_cookieReader, CURLOPT_COOKIEFILE, "");
}

Wire::~Wire() {
    while (!_transfers.empty()) abort(*_transfers.begin()->first);
    curl_multi_cleanup(_multi);
    curl_easy_cleanup(_cookieReader);
    curl_share_cleanup(_cookieJar);
    curl_global_cleanup();
}

std::size_t Wire::headBound(const HttpRequest& request) const {
    const std::string address = request.address();
    const auto where = hostAndPath(address);
    // One that libcurl cannot read fails when it is started.
    if (!where) return address.size();
    const auto& [host, path] = *where;
    std::size_t bound = FIXED_HEAD_BYTES + address.size() + host.size();

    curl_slist* cookies = nullptr;
    curl_easy_getinfo(_cookieReader, CURLINFO_COOKIELIST, &cookies);
    // A line of the list: domain, whether subdomains match, path, secure, expiry, name, value; tab-separated.
    for (const curl_slist* line = cookies; line; line = line->next) {
        const std::vector<std::string> fields = split(line->data, "\t");
        if (fields.size() < 7 || !domainMatches(host, fields[0]) || !path.starts_with(fields[2])) continue;
        bound += COOKIE_JOINERS + fields[5].size() + fields[6].size();
    }
    curl_slist_free_all(cookies);
    return bound;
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
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES_PER_SECOND);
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
    if (exchange->outOfMemory) exchange->answer = HttpAnswer::failed("no memory for the answer");
    else if (result == CURLE_WRITE_ERROR) exchange->answer = HttpAnswer::failed("the answer is too large");
    else if (isUnsafe(result)) exchange->answer = HttpAnswer::refused(curl_easy_strerror(result));
    else if (result != CURLE_OK) exchange->answer = HttpAnswer::failed(curl_easy_strerror(result));
    else if (status / 100 != 2) exchange->answer = HttpAnswer::failed(fmt::format("status {}", status));
    else exchange->answer = HttpAnswer{std::move(exchange->received)};
    exchange->received = {}; // what came of a failed answer, up to the limit
}

} // namespace vevizir::inline engine
