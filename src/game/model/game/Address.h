#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vevizir::inline model {

// One configured piece of an address, and what stands round it. The configuration reader assigns the piece; a call
// gives the whole:
//
//     game.appDomain = "example.com";
//     game.userDataUrl = "/user.json";
//     game.userDataUrl()                  // "http://example.com/user.json"
//
// A piece that has not been configured reads "null".
class Address {
public:
    explicit Address(std::string_view protocol = {}) : _protocol(protocol) {}
    explicit Address(const Address* base, std::string_view suffix = {}) : _base(base), _suffix(suffix) {}
    // A copy would still be joined to the original's base.
    Address(const Address&) = delete;

    Address& operator=(std::optional<std::string> piece) {
        _piece = std::move(piece);
        return *this;
    }

    std::string operator()() const { return (_base ? (*_base)() : _protocol) + piece() + _suffix; }

    // As it was configured.
    std::string piece() const { return _piece.value_or("null"); }
    bool isSet() const { return _piece.has_value(); }

private:
    const Address* _base = nullptr;
    std::string _protocol;
    std::optional<std::string> _piece;
    std::string _suffix;
};

} // namespace vevizir::inline model
