/*
 * Notes the addresses that the game opens, and signs a player in over HTTP as a browser would. The
 * sign-in fetches the page, changes tab if it must, posts the form and follows the redirect to the
 * game. Pages are searched as plain text, so the order and quoting of attributes in the markup
 * matter. Each step throws when it fails, so a normal return means that the game answered with
 * 200.
 */
#include "playtest/browser.h"

#include <httplib.h>

#include "platform/services/web_address.h"
#include "playtest/player.h"

namespace cs::playtest {

namespace {

/// The text of an HTML attribute or paragraph, with its entities read.
std::string unescaped(std::string text) {
    // The ampersand comes last, so that "&amp;lt;" ends up as "&lt;" and is not read a second time
    // as "<".
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        // Stepping past the character just put in turns "&amp;amp;" into "&amp;" and no further.
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
            text.replace(at, entity.size(), character);
    }
    return text;
}

/// What follows the first `start` at or after `from`, up to `end`; "" if either is missing.
std::string between(std::string_view page, std::string_view start, std::string_view end,
                    std::size_t from = 0) {
    const std::size_t opening = page.find(start, from);
    if (opening == std::string_view::npos) return "";
    const std::size_t first = opening + start.size();
    // The end is sought before the entities are read, so a &quot; inside a value does not close
    // it.
    const std::size_t closing = page.find(end, first);
    return closing == std::string_view::npos ? ""
                                             : unescaped(std::string(page.substr(first, closing - first)));
}

/// The address of the first link in `page` that holds `part`, or "".
std::string linkHolding(std::string_view page, std::string_view part) {
    constexpr std::string_view link = R"(<a href=")";
    for (std::size_t at = page.find(link); at != std::string_view::npos; at = page.find(link, at + 1)) {
        // The search starts at the link itself, so this reads the link just found. The address is
        // compared with its entities already read.
        std::string address = between(page, link, "\"", at);
        if (address.find(part) != std::string::npos) return address;
    }
    return "";
}

/// The hidden fields of the page's form, with their values.
httplib::Params hiddenFields(std::string_view page) {
    constexpr std::string_view field = R"(<input type="hidden" name=")";
    httplib::Params fields;
    // Both searches begin at the same field, so each input needs its value attribute right after
    // its name. A repeated name keeps all its values.
    for (std::size_t at = page.find(field); at != std::string_view::npos; at = page.find(field, at + 1))
        fields.emplace(between(page, field, "\"", at), between(page, R"(" value=")", "\"", at));
    return fields;
}

WebAddress parsed(const std::string& address) {
    const std::optional<WebAddress> parsed = WebAddress::parse(address);
    if (!parsed) throw Failure("'{}' is no web address", address);
    return *parsed;
}

/// The page at `target`, which has to be there.
std::string pageAt(httplib::Client& browser, const std::string& target) {
    // The client does not follow redirects by default, so a redirect here counts as a failure too.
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
    // Newest first, so that after several sign-ins the link of the latest is found.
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
        const std::string tab = linkHolding(page, signingUp ? "mode=signup" : "/signin?");
        if (tab.empty())
            throw Failure("the sign-in page has no tab to {}", signingUp ? "sign up" : "sign in");
        // The new page replaces the first one whole: the hidden fields and the action below must
        // come from the same form.
        page = pageAt(browser, tab);
    }

    httplib::Params form = hiddenFields(page);
    form.emplace("name", name);
    form.emplace("password", password);
    if (signingUp) form.emplace("password_again", password);
    const std::string action = between(page, R"(<form method="post" action=")", "\"");
    if (action.empty()) throw Failure("the sign-in page has no form");

    const httplib::Result sent = browser.Post(action, form);
    if (!sent) throw Failure("the sign-in form was not sent: {}", httplib::to_string(sent.error()));
    // The redirect is not followed by the client, which leaves its address to be checked before it
    // is visited. Any other status, 200 included, counts as a refusal, and the page's alert gives
    // the reason if there is one.
    if (sent->status != 303) {
        const std::string problem = between(sent->body, R"(role="alert">)", "</p>");
        throw Failure("the sign-in page answered {}: {}", sent->status,
                      problem.empty() ? "no reason" : problem);
    }

    const WebAddress game = parsed(sent->get_header_value("Location"));
    if (!game.loopback())
        throw Failure("the sign-in page sent the browser away from this machine, to {}", game.origin());
    const httplib::Result back = httplib::Client(game.origin()).Get(game.target);
    if (!back || back->status != 200) {
        throw Failure("the game did not take the sign-in back: {}",
                      back ? std::to_string(back->status) : httplib::to_string(back.error()));
    }
}

}  // namespace cs::playtest
