#pragma once

#include "server/base/Amount.h"

#include <nlohmann/json.hpp>

namespace vevizir::server {

using Json = nlohmann::json;

// Whole amounts are written without a fraction, because the client shows some of them as they arrive.
inline void to_json(Json& json, Amount amount) {
    if (amount.isWhole()) json = std::llround(amount.value());
    else json = amount.value();
}

inline void from_json(const Json& json, Amount& amount) {
    amount = Amount::of(json.get<double>());
}

// Text from outside may be faulty UTF-8, which must not fail the request.
inline std::string toText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vevizir::server
