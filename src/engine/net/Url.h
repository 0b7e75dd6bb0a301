#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vevizir::inline engine {

// The names and values of a query or a form, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace url {

// Percent-encodes everything but letters, digits and "-._~".
std::string encode(std::string_view text);
// Undoes percent-encoding; "+" reads as a blank.
std::string decode(std::string_view text);

// "a=1&b=x%20y", and back.
std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view form);

// The address with the fields as its query, after any that it has.
std::string withQuery(std::string_view address, const FormFields& fields);
// The fields of the address's query.
FormFields query(std::string_view address);

// The text after the last "/", a query included.
std::string lastSegment(std::string_view address);
// In lower case and without the ":"; "" when the address has none.
std::string scheme(std::string_view address);
// Whether the scheme is http or https.
bool isWeb(std::string_view address);
// Whether it is a web address whose host and port can be read.
bool isWellFormed(std::string_view address);
// Whether the host is this machine: "localhost", 127.x.x.x or ::1.
bool isLoopback(std::string_view address);
// Where a link on the page at `base` leads.
std::string resolve(std::string_view base, std::string_view link);
// Only scheme, host, port and path: without the query and the login, where tokens travel. For logs and failure texts.
std::string withoutSecrets(std::string_view address);

} // namespace url
} // namespace vevizir::inline engine
