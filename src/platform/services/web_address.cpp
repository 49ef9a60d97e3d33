/*
 * Takes http and https addresses apart, tells whether a host is this machine, and builds escaped
 * query strings. `parse` cuts from the left: scheme, then host and port, then target. What it
 * accepts feeds `loopback` and `origin`.
 */
#include "platform/services/web_address.h"

#include <charconv>

#include <fmt/format.h>

namespace cs {

std::optional<WebAddress> WebAddress::parse(std::string_view address) {
    WebAddress parsed;
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    parsed.scheme = address.substr(0, schemeEnd);
    if (parsed.scheme != "http" && parsed.scheme != "https") return {};
    address.remove_prefix(schemeEnd + 3);

    const std::size_t authorityEnd = address.find_first_of("/?#");
    std::string_view authority = address.substr(0, authorityEnd);
    parsed.target = authorityEnd == std::string_view::npos ? "/" : std::string(address.substr(authorityEnd));
    if (parsed.target.front() != '/') parsed.target.insert(0, "/");
    if (const std::size_t fragment = parsed.target.find('#'); fragment != std::string::npos) {
        parsed.target.resize(fragment);
    }
    if (authority.find('@') != std::string_view::npos) return {};  // No credentials in addresses.

    std::string_view port;
    // An IPv6 address has colons of its own, so its port is looked for only after the closing
    // bracket.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        parsed.host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return {};
        if (!rest.empty()) port = rest.substr(1);
    } else {
        const std::size_t colon = authority.find(':');
        parsed.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (parsed.host.empty()) return {};

    parsed.port = parsed.scheme == "https" ? 443 : 80;
    // An empty port, as in "host:", keeps the scheme's default.
    if (!port.empty()) {
        const auto [end, fault] = std::from_chars(port.data(), port.data() + port.size(), parsed.port);
        // The number must use up the whole text: "80x" stops early and is refused.
        if (fault != std::errc() || end != port.data() + port.size() || parsed.port < 1 ||
            parsed.port > 65535) {
            return {};
        }
    }
    return parsed;
}

bool WebAddress::loopback() const {
    if (host == "localhost" || host == "::1") return true;
    // Four decimal parts, the first of them 127.
    int parts = 0;
    std::string_view rest = host;
    while (!rest.empty() && parts < 4) {
        int part = -1;
        const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), part);
        // The first part must be 127, and a name such as "127.example.org" fails at its second
        // part.
        if (fault != std::errc() || part < 0 || part > 255 || (parts == 0 && part != 127)) return false;
        rest.remove_prefix(end - rest.data());
        ++parts;
        if (parts < 4) {
            if (!rest.starts_with('.')) return false;
            rest.remove_prefix(1);
        }
    }
    // "127.1" has too few parts, and "127.0.0.1.example.org" has text left over, so neither counts
    // as this machine.
    return parts == 4 && rest.empty();
}

std::string WebAddress::origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return fmt::format("{}://{}{}{}:{}", scheme, ipv6 ? "[" : "", host, ipv6 ? "]" : "", port);
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Bytes above 127 may be negative as `char`; unsigned, "é" in UTF-8 becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

// The map puts the parameters in order of name. With none the result is empty, without a lone "?".
std::string queryString(const std::map<std::string, std::string>& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        query += query.empty() ? '?' : '&';
        query += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return query;
}

}  // namespace cs
