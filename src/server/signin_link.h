#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/pages.h"

namespace cs::server {

/// The sign-in that a link to the sign-in page asks for, if the game can have made the link: a redirect back
/// to this machine, a state, and an S256 challenge. `parameter` gives each of the link's parameters, or "".
std::optional<SignInRequest> signInRequestFrom(const std::function<std::string(const char*)>& parameter);

/// Whether `address` leads back to a program on this machine: `http://` to 127.0.0.1, [::1] or localhost,
/// with a port.
bool isLoopbackRedirect(std::string_view address);

/// Where the browser goes on to after a sign-in: `redirect`, with the code and the state in its query.
std::string redirectWith(std::string_view redirect, std::string_view code, std::string_view state);

}  // namespace cs::server
