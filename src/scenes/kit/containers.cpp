/*
 * Makes the layout widgets that other kit parts are built from. Each is a child of `parent` with
 * defaults already applied, which the caller may override by chaining on the returned widget.
 */
#include "scenes/kit/containers.h"

namespace cs::kit {

Widget row(Widget parent) {
    const Widget widget = parent.child("row");
    widget.add<Row>();
    return widget.gap(theme::gap);
}

Widget column(Widget parent) {
    const Widget widget = parent.child("column");
    widget.add<Column>();
    return widget.gap(theme::gap);
}

Widget grid(Widget parent, int columns, float spacing) {
    const Widget widget = parent.child("grid");
    widget.add<Grid>(GridStyle{.columns = columns, .spacing = Vec2(spacing)});
    return widget;
}

Widget panel(Widget parent) {
    return column(parent).named("panel").padded(theme::wideGap).on(theme::panel);
}

Widget topBar(Widget parent) {
    const Widget widget = row(parent).named("top-bar");
    Placement& placement = widget.rect();
    // Assigning through the reference replaces the whole placement, so the bar spans the top edge
    // whatever the row was given before.
    placement = Placement::across(anchor::top, parent.touchSize(), {theme::margin, theme::wideGap});
    return widget;
}

Widget spacer(Widget parent) {
    return parent.child("spacer").grow();
}

Widget divider(Widget parent) {
    // Borrows the colour of theme::inset and none of its other styling.
    return parent.child("divider").height(theme::hairGap).on({.color = theme::inset.color});
}

}  // namespace cs::kit
