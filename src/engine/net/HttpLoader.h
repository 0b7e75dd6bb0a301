#pragma once

#include "engine/core/Owner.h"
#include "engine/net/Url.h"

#include <filesystem>

namespace vevizir::inline engine {

struct HttpRequest {
    enum class Method { get, post };

    // The longest head that is sent, in bytes, as bounded from what makes it up: the request line with the address
    // and a GET's query, the host, libcurl's own lines, and every cookie of the jar that the address could carry. HTTP
    // servers commonly refuse a longer line, and libcurl 7.88 leaves its cookie line unended once the head up to it
    // passes 8,190 bytes: the server then waits for the rest of a head that never comes. A POST's form goes in the
    // body and does not count.
    static constexpr std::size_t LONGEST_HEAD = 8000;

    // As it goes on the wire: with a GET's query, and spaces escaped.
    std::string address() const;

    std::string url;
    // The query of a GET, the form of a POST.
    FormFields fields;
    Method method = Method::get;
    // The server acts on the request, as on a spin, so that it must never reach the server twice. Every POST counts as
    // one, whatever this says.
    bool changesState = false;
};

// None of them runs inside the call that starts the request. Exactly one tells how it ended, unless the request is
// abandoned or its owner ends first. Any may be left empty.
struct HttpCallbacks {
    std::function<void(const std::string& body)> onComplete;
    // No answer, a status outside 200 to 299, a body over the limit, or an address that is not http or https or that
    // would make a head too long. The reason never holds the query or the form.
    std::function<void(const std::string& reason)> onFailure;
    // `total` is 0 while it is unknown.
    std::function<void(std::size_t loaded, std::size_t total)> onProgress;
    // When given, it runs in place of `onFailure` for a certificate that is not trusted, and for an address or a
    // redirection that leaves the web.
    std::function<void(const std::string& reason)> onRefusal;
};

struct HttpExchange;

// One request at a time, held as a member: `HttpLoader _loader{*this};`. A newer request abandons the older.
// An abandoned GET is cancelled; an abandoned POST still reaches the server, and only its answer is dropped.
class HttpLoader {
public:
    static constexpr std::size_t DEFAULT_SIZE_LIMIT = 64 << 20;

    explicit HttpLoader(const Owner& owner, std::size_t sizeLimit = DEFAULT_SIZE_LIMIT)
        : _owner(owner), _sizeLimit(sizeLimit) {}
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;
    ~HttpLoader() { cancel(); }

    // From the network only, whatever the address says: load({url}, {.onComplete = ..., .onFailure = ...}).
    void load(HttpRequest request, HttpCallbacks callbacks);
    // From this machine, for a path that the game made itself, such as a cached file's.
    void loadFile(const std::filesystem::path& path, HttpCallbacks callbacks);
    void cancel();

    // False inside the completion or failure callback.
    bool pending() const;

private:
    std::shared_ptr<HttpExchange> begin(HttpCallbacks callbacks);

    OwnerRef _owner;
    std::size_t _sizeLimit;
    std::weak_ptr<HttpExchange> _exchange;
};

} // namespace vevizir::inline engine
