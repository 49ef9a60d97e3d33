#include "playtest/browser.h"

#include <regex>

#include <httplib.h>

#include "platform/services/web_address.h"
#include "playtest/player.h"

namespace cs::playtest {

namespace {

/// The text of an HTML attribute or paragraph, with its entities read.
std::string unescaped(std::string text) {
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += 1)
            text.replace(at, std::string_view(entity).size(), character);
    }
    return text;
}

/// The first match of `pattern`'s group in `page`, or "".
std::string found(const std::string& page, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(page, match, pattern) ? unescaped(match[1]) : "";
}

WebAddress parsed(const std::string& address) {
    const std::optional<WebAddress> parsed = WebAddress::parse(address);
    if (!parsed) throw Failure("'{}' is no web address", address);
    return *parsed;
}

/// The page at `target`, which has to be there.
std::string pageAt(httplib::Client& browser, const std::string& target) {
    const httplib::Result shown = browser.Get(target);
    if (!shown) throw Failure("the sign-in page did not open: {}", httplib::to_string(shown.error()));
    if (shown->status != 200) throw Failure("the sign-in page answered {}", shown->status);
    return shown->body;
}

}  // namespace

bool Browser::openUrl(const std::string& url) {
    opened_.push_back(url);
    return true;
}

std::string Browser::lastOpened(std::string_view part) const {
    for (auto address = opened_.rbegin(); address != opened_.rend(); ++address) {
        if (address->find(part) != std::string::npos) return *address;
    }
    return "";
}

void signInThroughBrowser(const std::string& link, const std::string& name, const std::string& password,
                          bool signingUp) {
    const WebAddress server = parsed(link);
    httplib::Client browser(server.origin());
    browser.set_connection_timeout(5);
    browser.set_read_timeout(10);
    std::string page = pageAt(browser, server.target);

    // A new account is made on the page's other tab.
    const bool onSignUpPage = page.find(R"(name="password_again")") != std::string::npos;
    if (signingUp != onSignUpPage) {
        const std::string tab =
            found(page, std::regex(signingUp ? R"re(<a href="([^"]*mode=signup[^"]*)")re"
                                             : R"re(<nav class="tabs"><a href="([^"]*)")re"));
        if (tab.empty())
            throw Failure("the sign-in page has no tab to {}", signingUp ? "sign up" : "sign in");
        page = pageAt(browser, tab);
    }

    httplib::Params form;
    const std::regex hidden(R"re(<input type="hidden" name="([^"]*)" value="([^"]*)">)re");
    for (std::sregex_iterator field(page.begin(), page.end(), hidden), end; field != end; ++field)
        form.emplace(unescaped((*field)[1]), unescaped((*field)[2]));
    form.emplace("name", name);
    form.emplace("password", password);
    if (signingUp) form.emplace("password_again", password);
    const std::string action = found(page, std::regex(R"re(<form method="post" action="([^"]*)">)re"));
    if (action.empty()) throw Failure("the sign-in page has no form");

    const httplib::Result sent = browser.Post(action, form);
    if (!sent) throw Failure("the sign-in form was not sent: {}", httplib::to_string(sent.error()));
    if (sent->status != 303) {
        const std::string problem =
            found(sent->body, std::regex(R"re(<p class="problem"[^>]*>([^<]*)</p>)re"));
        throw Failure("the sign-in page answered {}: {}", sent->status,
                      problem.empty() ? "no reason" : problem);
    }

    const WebAddress game = parsed(sent->get_header_value("Location"));
    if (!game.loopback())
        throw Failure("the sign-in page sent the browser away from this machine, to {}", game.origin());
    const httplib::Result back = httplib::Client(game.origin()).Get(game.target);
    if (!back || back->status != 200)
        throw Failure("the game did not take the sign-in back: {}",
                      back ? std::to_string(back->status) : httplib::to_string(back.error()));
}

}  // namespace cs::playtest
