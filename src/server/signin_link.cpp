/*
 * Vets the query of a link to the sign-in page and builds the address that the browser goes on to.
 * signInRequestFrom reads the parameters through a callback and hands the redirect to
 * isLoopbackRedirect; one bad parameter refuses the whole link. redirectWith appends without
 * checking, so its redirect has to have passed first.
 */
#include "server/signin_link.h"

#include <algorithm>
#include <cctype>

#include "platform/services/web_address.h"

namespace cs::server {

namespace {

constexpr std::size_t longestRedirect = 1024;
constexpr std::size_t longestState = 512;
constexpr std::size_t challengeLength = 43;  ///< A SHA-256 in unpadded base64url.

bool isPort(std::string_view digits) {
    // The length test comes before stoi, which throws on a number too large for an int. Five
    // digits reach 99999, so the range below still has to refuse 65536 and up. isVisibleAscii has
    // run by now, so isdigit gets no negative char.
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return false;
    const int port = std::stoi(std::string(digits));
    return port >= 1 && port <= 65535;
}

bool isVisibleAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

bool isBase64url(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

bool isLoopbackRedirect(std::string_view address) {
    constexpr std::string_view scheme = "http://";
    if (address.size() > longestRedirect || !address.starts_with(scheme) || !isVisibleAscii(address))
        return false;
    // A fragment has no place in a redirect, and a backslash reads as a slash to some browsers.
    if (address.find_first_of("#\\") != std::string_view::npos) return false;
    address.remove_prefix(scheme.size());
    const std::string_view authority = address.substr(0, address.find_first_of("/?"));
    // The last colon, because an IPv6 host has its own: "[::1]:8080" splits into "[::1]" and
    // "8080".
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos || !isPort(authority.substr(colon + 1))) return false;
    const std::string_view host = authority.substr(0, colon);
    // The whole host has to match, so "user@localhost" is refused.
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::optional<SignInRequest> signInRequestFrom(const std::function<std::string(const char*)>& parameter) {
    SignInRequest request{
        .redirect = parameter("redirect_uri"),
        .state = parameter("state"),
        .challenge = parameter("code_challenge"),
        .signingUp = parameter("mode") == "signup",
    };
    const bool good = isLoopbackRedirect(request.redirect) && !request.state.empty() &&
                      request.state.size() <= longestState && isVisibleAscii(request.state) &&
                      request.challenge.size() == challengeLength && isBase64url(request.challenge) &&
                      parameter("code_challenge_method") == "S256";
    if (!good) return std::nullopt;
    return request;
}

std::string redirectWith(std::string_view redirect, std::string_view code, std::string_view state) {
    std::string address(redirect);
    // A redirect that brings its own query is extended with '&'.
    address += address.find('?') == std::string::npos ? '?' : '&';
    return address + "code=" + percentEncoded(code) + "&state=" + percentEncoded(state);
}

}  // namespace cs::server
