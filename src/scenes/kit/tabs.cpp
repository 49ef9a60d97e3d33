/*
 * Ties a row of buttons to pages of which one shows at a time. `Tabs` keeps each page with the
 * marker on its button and switches both by index; `TabbedPages` lays out the bar and hands it
 * pages that are filled on demand.
 */
#include "scenes/kit/tabs.h"

#include "scenes/kit/kit.h"

namespace cs {

void Tabs::add(Widget button, Ref<Object> page) {
    // The count before the new entry is added is the index that entry will get, so this has to
    // come before `push_back`.
    button.onClick(*this, &Tabs::open, tabs_.count());
    page->setActive(false);
    tabs_.push_back({kit::tabMarker(button), page});
}

void Tabs::open(int index) {
    for (int i = 0; i < tabs_.count(); ++i) {
        tabs_[i].marker->setActive(i == index);
        tabs_[i].page->setActive(i == index);
    }
}

void Tabs::onStart() {
    // The marker is a child of its button, so its parent tells whether that button is switched on.
    const auto first =
        std::ranges::find_if(tabs_, [](const Tab& tab) { return tab.marker->parent()->active(); });
    // If no button is active, the index equals the count, and `open` then leaves every page and
    // marker off.
    open(static_cast<int>(first - tabs_.begin()));
}

namespace kit {

// `tabs_` refers to a component on `bar_`, so `bar_` has to be declared, and thus made, before it.
TabbedPages::TabbedPages(Widget parent)
    : bar_(row(parent).height(parent.touchSize())),
      pages_(parent.child("pages").grow()),
      tabs_(bar_.add<Tabs>()) {}

void TabbedPages::add(const std::string& name, const Words& title, Icon icon,
                      std::function<void(Widget page)> fill) {
    tabs_.add(tab(bar_, name, title, icon), lazyPage(pages_, name + "-page", std::move(fill)));
}

Widget tab(Widget parent, std::string name, const Words& words, std::optional<Icon> which) {
    const Widget face = row(parent)
                            .on(theme::raised)
                            .grow()
                            .gap(theme::tightGap)
                            .padded(theme::tightGap)
                            .aligned(Align::Centre);
    if (which) icon(face, *which);
    label(face, words, theme::heading);
    return clickable(face, std::move(name));
}

Widget tabMarker(Widget tab) {
    return tab.child(tab.object().name + "-open").filling().hidden().on(theme::marked);
}

Object& lazyPage(Widget parent, std::string name, std::function<void(Widget)> fill) {
    // Owns `fill`, because the page may be built long after this call has returned. The rectangle
    // is added first, for `fill` to lay out against.
    const auto build = [fill = std::move(fill)](Object& page) {
        page.add<RectTransform>();
        fill(page);
    };
    return parent.object().scene().reserve({std::move(name), build}, {}, &parent.object());
}

}  // namespace kit

}  // namespace cs
