#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vevizir::server {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> parameters; // of the query and the form
    std::string session;                           // the cookie's value
    std::string host;                              // the address and port at which the client reached the server
};

struct Response {
    int status = 200;
    std::string contentType;
    std::string body;
    std::filesystem::path file; // when set, the body is this file's, sent from it rather than read into memory
    std::string session;        // when set, the cookie to keep from now on
    bool refused = false;

    static Response notFound() {
        return {.status = 404, .contentType = "text/plain", .body = "Not found\n", .refused = true};
    }
};

} // namespace vevizir::server
