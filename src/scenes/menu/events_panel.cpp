/*
 * Puts the two seasonal pages under tabs; their fill functions are handed over as callbacks, which
 * keep their own copy of the dialogs' handle.
 */
#include "scenes/menu/events_panel.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"

namespace cs {

void fillEventsPanel(Widget content, Widget dialogs) {
    kit::TabbedPages pages(kit::column(content).grow());
    pages.add("halloween", "events.halloween", Icon::Night,
              [=](Widget page) { fillHalloweenPage(page, dialogs); });
    pages.add("new-year", "events.new_year", Icon::Snowflake,
              [=](Widget page) { fillNewYearPage(page, dialogs); });
}

}  // namespace cs
