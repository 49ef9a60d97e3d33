#pragma once

#include "scenes/kit/labels.h"

namespace cs {

/// Shows one of several pages, and marks the button that opens it. It starts at the first that is on offer.
class Tabs : public Component {
public:
    /// Any button can be a tab.
    void add(Widget button, Ref<Object> page);
    void open(int index);

private:
    struct Tab {
        Ref<Object> marker, page;
    };

    void onStart() override;

    List<Tab> tabs_;
};

namespace kit {

/// A bar of tabs along the top of `parent`, over the pages that they open. A page is built when it is first
/// opened.
class TabbedPages {
public:
    explicit TabbedPages(Widget parent);

    /// The tab "<name>" and its page "<name>-page".
    void add(const std::string& name, const Words& title, Icon icon, std::function<void(Widget page)> fill);

private:
    Widget bar_, pages_;
    Tabs& tabs_;
};

/// A button that shares its row or column evenly with its like.
Widget tab(Widget parent, std::string name, const Words& words, std::optional<Icon> which = {});
/// Frames a tab while it is switched on. It starts off.
Widget tabMarker(Widget tab);
/// A switched-off widget that fills `parent`, and costs nothing until it is first switched on.
Object& lazyPage(Widget parent, std::string name, std::function<void(Widget)> fill);

}  // namespace kit

}  // namespace cs
