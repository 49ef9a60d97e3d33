#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cs {

/// An http or https address, taken apart.
struct WebAddress {
    std::string scheme;  ///< "http" or "https".
    std::string host;    ///< Without the brackets of an IPv6 address.
    int port = 0;
    std::string target;  ///< The path and the query, from the first '/'.

    /// Anything but an http or https address with a host is refused.
    static std::optional<WebAddress> parse(std::string_view address);

    /// This machine: localhost, 127.0.0.0/8 or ::1.
    bool loopback() const;
    /// Whether a password or a token may travel there: over TLS, or without leaving the machine.
    bool keepsSecrets() const { return scheme == "https" || loopback(); }
    /// The scheme, host and port, as the client libraries take them.
    std::string origin() const;
};

/// Escapes every byte but letters, digits and "-._~", for a query or a path.
std::string percentEncoded(std::string_view text);

/// "?a=1&b=2", escaped.
std::string queryString(const std::map<std::string, std::string>& parameters);

}  // namespace cs
