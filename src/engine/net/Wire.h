#pragma once

// Private to this folder.

#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <map>

namespace vevizir::inline engine {

// One request, from its start until its answer has been delivered or dropped.
struct HttpExchange {
    bool wanted() const { return !closed && owner.get(); }

    OwnerRef owner;
    HttpCallbacks callbacks;
    std::size_t sizeLimit = 0;
    HttpRequest request;
    bool local = false;  // read from a file
    bool closed = false; // delivered or abandoned
    Millis due{};

    std::string received;
    bool outOfMemory = false; // no room could be had for what came
    std::size_t expectedSize = 0;
    std::size_t reportedSize = 0;
    std::optional<HttpAnswer> answer;
};

// The transfers on the network, through libcurl. It fills exchanges in and never calls the game.
class Wire {
public:
    explicit Wire(Millis silenceLimit);
    Wire(const Wire&) = delete;
    ~Wire();

    // The exchange must live until it has its answer or is aborted.
    void start(HttpExchange& exchange);
    void abort(HttpExchange& exchange);
    bool carries(HttpExchange& exchange) const { return _transfers.contains(&exchange); }
    // The most bytes that the request's head can hold up to the end of its cookie line. libcurl builds the head only
    // as it sends it, so this adds up what goes into it: the address (on the request line, whole when through a
    // proxy), the host, the library's own lines and every cookie of the jar whose domain and path the address matches,
    // as though all of them went.
    std::size_t headBound(const HttpRequest& request) const;

    // Moves every transfer on as far as it goes without waiting.
    void pump();
    void waitFor(HttpExchange& exchange);

private:
    void finish(CURL* transfer, CURLcode result);

    long _silenceSeconds;
    CURLM* _multi;
    CURLSH* _cookieJar;
    CURL* _cookieReader; // never started: it lists the jar
    std::map<HttpExchange*, CURL*> _transfers;
};

} // namespace vevizir::inline engine
