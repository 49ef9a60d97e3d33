#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/application.h"

namespace cs::playtest {

/// Where the game opens its links: it only notes them, and a script may then do what a player would there.
class Browser : public Host {
public:
    bool openUrl(const std::string& url) override;

    /// The last address opened that holds `part`, or "".
    std::string lastOpened(std::string_view part) const;

private:
    std::vector<std::string> opened_;
};

/// Does what a player does in a browser with the server's sign-in page at `link`: fills in the form, on the
/// page for a new account if `signingUp`, sends it, and follows the server on to the game's own address.
/// Throws `Failure` with what went wrong, in the page's words where it has some.
void signInThroughBrowser(const std::string& link, const std::string& name, const std::string& password,
                          bool signingUp);

}  // namespace cs::playtest
