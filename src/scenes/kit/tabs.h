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

/// A button that shares its row or column evenly with its like.
Widget tab(Widget parent, std::string name, const Words& words, std::optional<Icon> icon = {});
/// Frames a tab while it is switched on. It starts off.
Widget tabMarker(Widget tab);
/// A switched-off widget that fills `parent`, and costs nothing until it is first switched on.
Object& lazyPage(Widget parent, std::string name, std::function<void(Widget)> fill);

}  // namespace kit

}  // namespace cs
