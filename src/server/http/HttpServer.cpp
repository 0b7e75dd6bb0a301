#include "server/http/HttpServer.h"
#include "server/http/RequestChecks.h"
#include "server/http/Workers.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <spdlog/spdlog.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netdb.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vevizir::server {
namespace {

constexpr const char* SESSION_COOKIE = "vevizir_session";
constexpr std::size_t WORKERS = 4;
constexpr std::size_t FORM_BUFFER_BYTES = 4096;
// The library's memory for each connection, in bytes: half for reading a head, the rest for its fields, parameters
// and cookies, some 40 bytes each, and for the head of the answer. It holds a head within the limits of a request
// with room to spare, and the library refuses one that it cannot hold with 414 or 431; but it fails without a word
// at the parameters of a target that it cannot hold, which is why a target past the limits is refused before that.
constexpr std::size_t CONNECTION_MEMORY = 32 * 1024;

// A socket that listens on the IPv4 address.
int listenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* address = nullptr;
    int listener = -1;
    std::string reason;
    if (const int found = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &address); found != 0) {
        reason = gai_strerror(found);
    } else {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
        const int on = 1;
        if (listener >= 0) setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (listener < 0 || bind(listener, address->ai_addr, address->ai_addrlen) != 0 ||
            listen(listener, SOMAXCONN) != 0) {
            reason = std::strerror(errno);
            if (listener >= 0) close(listener);
            listener = -1;
        }
        freeaddrinfo(address);
    }
    if (listener < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    return listener;
}

// "127.0.0.1:8080": where the socket's peer reached it.
std::string localAddress(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return fmt::format("{}:{}", text, ntohs(address.sin_port));
}

// One request, from the end of its head until its answer has been sent.
struct Exchange {
    ~Exchange() { endForm(); }

    // The last field of a form is known to be whole only at its end.
    void endForm() {
        if (form) MHD_destroy_post_processor(std::exchange(form, nullptr));
    }

    Request request;
    std::string target;         // as the request line has it, before the library decodes it
    bool begun = false;         // the head has been read, and the request filled in
    bool refusedAtOnce = false; // the rest of the body is dropped, and the connection ends with it
    Connections::Connection* connection = nullptr;
    MHD_PostProcessor* form = nullptr;
    std::optional<EncodedNul> encodedNul; // of a form whose names and values are percent-encoded
    std::string* field = nullptr;         // the one whose value is arriving, unless it came earlier
    std::size_t bodySize = 0;
    bool received = false;
    bool last = false;   // the connection ends with this answer
    bool closes = false; // the client asks that it end with this answer
    bool ends = false;   // for either reason, or to make room for a newcomer; the answer says so
    bool queued = false; // the answer has been given to the library
    std::optional<Response> response;
};

Response failure(int status, std::string text) {
    return {.status = status, .contentType = "text/plain", .body = std::move(text) + '\n', .refused = true};
}

Response answer(const HttpServer::Handler& handler, const Request& request) {
    try {
        return handler(request);
    } catch (const std::exception& failure) {
        spdlog::error("The server failed at {}: {}", request.path, failure.what());
        return {.status = 500, .contentType = "text/plain", .body = "The server failed\n"};
    }
}

MHD_Result addParameter(void* parameters, MHD_ValueKind, const char* name, const char* value) {
    static_cast<std::map<std::string, std::string>*>(parameters)->try_emplace(name, value ? value : "");
    return MHD_YES;
}

// A field of the form, or a piece of its value. A name that the query already has keeps the query's value.
MHD_Result addFormField(void* to, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                        const char* value, std::uint64_t offset, std::size_t size) {
    Exchange& exchange = *static_cast<Exchange*>(to);
    if (!exchange.response && holdsNul({value, size})) {
        exchange.response = failure(MHD_HTTP_BAD_REQUEST, "A value holds a NUL");
        exchange.last = true;
    }
    if (offset == 0) {
        const auto [field, added] = exchange.request.parameters.try_emplace(name);
        exchange.field = added ? &field->second : nullptr;
    }
    if (exchange.field && size > 0) exchange.field->append(value, size);
    return MHD_YES;
}

// A file goes from the file to the socket in the kernel, as a package is megabytes. One that has gone since it was
// found is not found. Its size in bytes goes to `size`.
MHD_Response* bodyOf(Response& response, std::uint64_t& size) {
    if (response.file.empty()) {
        size = response.body.size();
        return MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_PERSISTENT);
    }
    const int file = open(response.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        size = static_cast<std::uint64_t>(status.st_size);
        // Which closes the file when the answer has gone.
        if (MHD_Response* out = MHD_create_response_from_fd(size, file)) return out;
    }
    if (file >= 0) close(file);
    response = Response::notFound();
    return bodyOf(response, size);
}

// Its size in bytes goes to `size`. After an answer that ends the connection, the client learns so from its head.
MHD_Result send(MHD_Connection* connection, Response& response, bool last, std::uint64_t& size) {
    MHD_Response* out = bodyOf(response, size);
    if (last) MHD_add_response_header(out, MHD_HTTP_HEADER_CONNECTION, "close");
    // The server answers no other method.
    if (response.status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(out, MHD_HTTP_HEADER_ALLOW, "GET, POST");
    if (!response.contentType.empty())
        MHD_add_response_header(out, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    if (!response.session.empty()) {
        const std::string cookie =
            fmt::format("{}={}; Path=/; HttpOnly; SameSite=Strict", SESSION_COOKIE, response.session);
        MHD_add_response_header(out, MHD_HTTP_HEADER_SET_COOKIE, cookie.c_str());
    }
    const MHD_Result queued = MHD_queue_response(connection, response.status, out);
    MHD_destroy_response(out);
    return queued;
}

// Whether the client asks that the connection end with the answer: in HTTP/1.1 with the token "close" in its
// Connection field, and in HTTP/1.0 unless it has the token "keep-alive" there.
bool asksToClose(MHD_Connection* connection, const char* version) {
    const char* field = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONNECTION);
    const auto has = [&](std::string_view token) {
        for (std::string_view rest = field ? field : ""; !rest.empty();) {
            std::string_view item = rest.substr(0, rest.find(','));
            rest.remove_prefix(std::min(rest.size(), item.size() + 1));
            while (item.starts_with(' ') || item.starts_with('\t')) item.remove_prefix(1);
            while (item.ends_with(' ') || item.ends_with('\t')) item.remove_suffix(1);
            if (item.size() == token.size() && strncasecmp(item.data(), token.data(), token.size()) == 0) return true;
        }
        return false;
    };
    if (has("close")) return true;
    return std::strcmp(version, MHD_HTTP_VERSION_1_1) != 0 &&
           !(std::strcmp(version, MHD_HTTP_VERSION_1_0) == 0 && has("keep-alive"));
}

const MHD_ConnectionInfo& infoOf(MHD_Connection* connection, MHD_ConnectionInfoType type) {
    return *MHD_get_connection_info(connection, type);
}

// Answers on the socket itself, where the library could not queue an answer: before it reads the parameters of the
// target, or in the middle of the body. It has sent nothing since it began to read this request but perhaps a whole
// "100 Continue", and the answer is small enough for the socket to take whole. The connection then ends.
void refuseAtOnce(MHD_Connection* connection, const Refusal& refusal) {
    const int socket = infoOf(connection, MHD_CONNECTION_INFO_CONNECTION_FD).connect_fd;
    char date[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", gmtime_r(&now, &utc));
    const std::string body = std::string(refusal.reason) + '\n';
    const std::string answer =
        fmt::format("HTTP/1.1 {} {}\r\nDate: {}\r\nConnection: close\r\n"
                    "Content-Type: text/plain\r\nContent-Length: {}\r\n\r\n{}",
                    refusal.status, MHD_get_reason_phrase_for(refusal.status), date, body.size(), body);
    ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Only for writing: the library goes on reading what the client still sends, as a connection closed with bytes
    // unread is reset, and the reset could lose the answer on its way.
    shutdown(socket, SHUT_WR);
}

// The context of a request whose target was refused at once.
char TARGET_REFUSED;

} // namespace

// libmicrohttpd, whose one thread reads and writes every connection, hands whole requests to the workers and sends
// their answers. Its callbacks run on that thread.
class HttpServer::Daemon {
public:
    Daemon(int listener, Handler handler, ConnectionLimits limits)
        : port(ntohs(portOf(listener))), _handler(std::move(handler)), _connections(limits) {
        if (!checksHeadsOf(MHD_get_version())) {
            close(listener);
            throw std::runtime_error(fmt::format(
                "the HTTP server cannot check the heads that version {} of its library reads", MHD_get_version()));
        }
        const auto silence = std::chrono::ceil<std::chrono::seconds>(limits.requestDeadline).count();
        _daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0,
                                   nullptr, nullptr, &Daemon::onRequest, this, MHD_OPTION_LISTEN_SOCKET, listener,
                                   MHD_OPTION_EXTERNAL_LOGGER, &Daemon::onLibraryMessage, this,
                                   // Room besides for those that are being closed.
                                   MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(2 * limits.openConnections),
                                   // Also for a client that stops reading its answer.
                                   MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(silence),
                                   MHD_OPTION_NOTIFY_CONNECTION, &Daemon::onConnection, this,
                                   MHD_OPTION_NOTIFY_COMPLETED, &Daemon::onCompleted, this,
                                   // What a request's head may hold.
                                   MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY, MHD_OPTION_URI_LOG_CALLBACK,
                                   &Daemon::onTarget, this, MHD_OPTION_END);
        const std::scoped_lock lock(_messageLock);
        _starting = false;
        if (!_daemon) {
            close(listener);
            throw std::runtime_error(fmt::format("the HTTP server cannot start: {}",
                                                 _startFault.empty() ? "its library gave no reason" : _startFault));
        }
    }

    ~Daemon() {
        // Answers the requests that it has, and then closes every connection and the listening socket. Quiescing the
        // daemon first races with its own thread, which can then find the socket gone and abort the process.
        _workers.stop();
        MHD_stop_daemon(_daemon);
    }

    const int port;

private:
    static in_port_t portOf(int listener) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        return address.sin_port;
    }

    // The library's words for a fault. While it starts, the last of them says why it could not; after that they are
    // about single connections, most often a client's leaving, and only for whoever looks closely.
    static void onLibraryMessage(void* self, const char* format, va_list arguments) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::string_view message = text;
        while (message.ends_with('\n')) message.remove_suffix(1);
        Daemon& daemon = *static_cast<Daemon*>(self);
        const std::scoped_lock lock(daemon._messageLock);
        if (daemon._starting) daemon._startFault = message;
        else spdlog::debug("The HTTP server: {}", message);
    }

    static void onConnection(void* self, MHD_Connection* connection, void** watched,
                             MHD_ConnectionNotificationCode code) {
        Connections& connections = static_cast<Daemon*>(self)->_connections;
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            *watched = &connections.opened(infoOf(connection, MHD_CONNECTION_INFO_CONNECTION_FD).connect_fd);
        else connections.closed(*static_cast<Connections::Connection*>(*watched));
    }

    // Once the request line has arrived, before the library reads the rest of the head. Its exchange comes to each
    // call for the request. A target past the limits has none, as the library may then close the connection without
    // a word to anyone.
    static void* onTarget(void*, const char* target, MHD_Connection* connection) {
        if (const std::optional<Refusal> refusal = targetPastLimits(target)) {
            refuseAtOnce(connection, *refusal);
            return &TARGET_REFUSED;
        }
        auto exchange = std::make_unique<Exchange>();
        exchange->target = target;
        return exchange.release();
    }

    // Called once the head has arrived, once for each piece of the body, and once at the end; and again at the end
    // after a suspension.
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* version, const char* body, std::size_t* bodySize, void** context) {
        if (*context == &TARGET_REFUSED) return MHD_NO;
        Exchange& exchange = *static_cast<Exchange*>(*context);
        if (!exchange.begun) {
            begin(exchange, connection, path, method, version);
            exchange.closes = asksToClose(connection, version);
            // What follows the head is not known to be a request, so the rest of the connection cannot be read.
            if (exchange.last) {
                exchange.received = true;
                daemon(self)._connections.received(*exchange.connection);
                return daemon(self).queue(connection, exchange);
            }
            return MHD_YES;
        }
        if (*bodySize > 0) {
            take(connection, exchange, body, std::exchange(*bodySize, 0));
            return MHD_YES;
        }
        // The client has had its answer. The rest of the body was read and dropped, as a connection closed with bytes
        // unread is reset, which can lose the answer on its way; now the connection ends.
        if (exchange.refusedAtOnce) return MHD_NO;
        if (!exchange.received) {
            exchange.received = true;
            exchange.endForm();
            const std::size_t turn = daemon(self)._connections.received(*exchange.connection);
            if (!exchange.response) {
                daemon(self).handOver(connection, exchange, turn);
                return MHD_YES;
            }
        }
        return daemon(self).queue(connection, exchange);
    }

    static Daemon& daemon(void* self) { return *static_cast<Daemon*>(self); }

    // Once; the library may still call for the rest of the request after an early answer.
    MHD_Result queue(MHD_Connection* connection, Exchange& exchange) {
        if (std::exchange(exchange.queued, true)) return MHD_YES;
        exchange.ends = exchange.last || exchange.closes || _connections.ending(*exchange.connection);
        std::uint64_t size = 0;
        const MHD_Result queued = send(connection, *exchange.response, exchange.ends, size);
        if (queued == MHD_YES) _connections.sending(*exchange.connection, size);
        return queued;
    }

    static void onCompleted(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode code) {
        if (*context == &TARGET_REFUSED) return;
        const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(std::exchange(*context, nullptr)));
        // Not for a head that the library refused itself, or that was refused at once.
        if (exchange && exchange->begun)
            daemon(self)._connections.answered(*exchange->connection, code == MHD_REQUEST_TERMINATED_COMPLETED_OK,
                                               exchange->ends);
    }

    static void begin(Exchange& exchange, MHD_Connection* connection, const char* path, const char* method,
                      const std::string_view version) {
        exchange.begun = true;
        exchange.connection = static_cast<Connections::Connection*>(
            infoOf(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT).socket_context);
        Request& request = exchange.request;
        request.method = method;
        request.path = path;
        request.host = localAddress(exchange.connection->socket);
        MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &addParameter, &request.parameters);
        if (const char* session = MHD_lookup_connection_value(connection, MHD_COOKIE_KIND, SESSION_COOKIE))
            request.session = session;

        if (const std::optional<Refusal> refusal = refusalOf(connection, method, path, exchange.target, version)) {
            exchange.response = failure(refusal->status, std::string(refusal->reason));
            exchange.last = true;
        } else if (request.method == "POST") {
            exchange.form = MHD_create_post_processor(connection, FORM_BUFFER_BYTES, &addFormField, &exchange);
            // The library hands over a name as a C string, which a NUL would cut short: the encoded form is read first.
            const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
            if (type && strncasecmp(type, MHD_HTTP_POST_ENCODING_FORM_URLENCODED,
                                    std::strlen(MHD_HTTP_POST_ENCODING_FORM_URLENCODED)) == 0)
                exchange.encodedNul.emplace();
        } else if (request.method != "GET")
            exchange.response = failure(MHD_HTTP_METHOD_NOT_ALLOWED, "Only GET and POST are served");
    }

    // A body past the limit, which may have no stated length, is answered at once; the library can queue an answer
    // only before the body or after it.
    static void take(MHD_Connection* connection, Exchange& exchange, const char* body, std::size_t size) {
        exchange.bodySize += size;
        if (exchange.response || exchange.refusedAtOnce) return;
        if (exchange.bodySize > BODY_BYTES) {
            refuseAtOnce(connection, {MHD_HTTP_CONTENT_TOO_LARGE, "Too large"});
            exchange.refusedAtOnce = true;
        } else if (exchange.encodedNul && exchange.encodedNul->in({body, size})) {
            exchange.response = failure(MHD_HTTP_BAD_REQUEST, "A field holds a NUL");
            exchange.last = true;
        } else if (exchange.form) MHD_post_process(exchange.form, body, size);
    }

    // The connection sleeps while a worker handles the request, and is called again once the answer is there. Its
    // turn is the number of answers that it has had, so that a newcomer is not kept waiting behind clients that keep
    // requests coming.
    void handOver(MHD_Connection* connection, Exchange& exchange, std::size_t turn) {
        MHD_suspend_connection(connection);
        _workers.run(
            [this, connection, &exchange] {
                exchange.response = answer(_handler, exchange.request);
                MHD_resume_connection(connection);
            },
            turn);
    }

    Handler _handler;
    Connections _connections;
    Workers _workers{WORKERS};
    std::mutex _messageLock;
    bool _starting = true;
    std::string _startFault;
    MHD_Daemon* _daemon = nullptr;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler, ConnectionLimits limits)
    : _daemon(std::make_unique<Daemon>(listenOn(host, port), std::move(handler), limits)), _port(_daemon->port) {}

HttpServer::~HttpServer() = default;

} // namespace vevizir::server
