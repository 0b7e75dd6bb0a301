/*
 * Turns each load into an HttpExchange and passes it to HttpClient::send(). The client's list owns
 * the exchange while the loader keeps a weak reference, and the `closed` flag is what they share:
 * cancel() sets it, and the client acts on it later.
 */
#include "engine/net/HttpLoader.h"

#include "engine/core/Text.h"
#include "engine/net/Wire.h"

#include <fstream>

namespace vevizir::inline engine {
namespace {

HttpAnswer answerFromFile(const std::filesystem::path& path, std::size_t sizeLimit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return HttpAnswer::failed(error.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > sizeLimit) return HttpAnswer::failed("the file is too large");

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file cannot be opened or has become shorter than the size just measured.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return HttpAnswer::failed("the file is unreadable");
    return {std::move(bytes)};
}

} // namespace

std::string HttpRequest::address() const {
    return replaceAll(method == Method::post ? url : url::withQuery(url, fields), " ", "%20");
}

void HttpLoader::load(HttpRequest request, HttpCallbacks callbacks) {
    const auto exchange = begin(std::move(callbacks));
    exchange->request = std::move(request);
    HttpClient::current().send(exchange);
}

void HttpLoader::loadFile(const std::filesystem::path& path, HttpCallbacks callbacks) {
    const auto exchange = begin(std::move(callbacks));
    exchange->local = true;
    exchange->request.url = path.string();
    // The file is read here, before the call returns; only the callbacks wait for a poll.
    exchange->answer = answerFromFile(path, _sizeLimit);
    HttpClient::current().send(exchange);
}

void HttpLoader::cancel() {
    if (const auto exchange = _exchange.lock()) exchange->closed = true;
}

bool HttpLoader::pending() const {
    const auto exchange = _exchange.lock();
    return exchange && !exchange->closed;
}

std::shared_ptr<HttpExchange> HttpLoader::begin(HttpCallbacks callbacks) {
    // Must precede the new assignment to _exchange, after which the older request could no longer
    // be reached.
    cancel();
    const auto exchange = std::make_shared<HttpExchange>(HttpExchange{_owner, std::move(callbacks), _sizeLimit});
    _exchange = exchange;
    return exchange;
}

} // namespace vevizir::inline engine
