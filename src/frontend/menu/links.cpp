/*
 * Turns link names into addresses and has the application open them. The components with fixed
 * links look them up once, on creation, and keep the text for their buttons, so a setting changed
 * later has no effect on them until they are created anew.
 */
#include "frontend/menu/links.h"

#include "platform/engine.h"
#include "platform/services/application.h"

namespace cs {

std::string webAddress(Engine& engine, std::string_view link) {
    const Data links = engine.settings()["links"];
    std::string address = links.has(link) ? links[link].text() : std::string();
    const bool serverPage = link == "terms" || link == "privacy" || link == "version";
    // A setting with empty text counts as absent. With neither setting present, "terms" becomes
    // the server's address, a slash and "terms", while "video" stays empty because it is not a
    // server page.
    if (address.empty() && serverPage && !engine.services().server().empty()) {
        address = engine.services().server() + "/" + std::string(link);
    }
    return address;
}

void DeveloperContact::onCreate() {
    yt = webAddress(engine(), "video");
    tg = webAddress(engine(), "messenger");
}

void DeveloperContact::_YT() {
    engine().application().openUrl(yt);
}

void DeveloperContact::_TG() {
    engine().application().openUrl(tg);
}

void ssilkajjj::onCreate() {
    _therms = webAddress(engine(), "terms");
    _privacy = webAddress(engine(), "privacy");
}

void ssilkajjj::ОтркытьТермс() {
    engine().application().openUrl(_therms);
}

void ssilkajjj::ОткрытьПриваси() {
    engine().application().openUrl(_privacy);
}

void OpenLink::_OpenLink(const std::string& web) {
    engine().application().openUrl(web);
}

}  // namespace cs
