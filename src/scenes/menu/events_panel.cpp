#include "scenes/menu/events_panel.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"

namespace cs {

void fillEventsPanel(Widget content, Widget dialogs) {
    const Widget body = kit::column(content).grow();
    const Widget bar = kit::row(body).height(body.touchSize());
    const Widget pages = body.child("pages").grow();

    auto& tabs = bar.add<Tabs>();
    const auto addPage = [&](const std::string& name, const char* title, Icon icon, auto fill) {
        tabs.add(kit::tab(bar, name, title, icon),
                 kit::lazyPage(pages, name + "-page", [=](Widget page) { fill(page, dialogs); }));
    };
    addPage("halloween", "events.halloween", Icon::Night, fillHalloweenPage);
    addPage("new-year", "events.new_year", Icon::Snowflake, fillNewYearPage);
}

}  // namespace cs
