#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

Widget row(Widget parent);
Widget column(Widget parent);
/// Children in equal cells, line by line.
Widget grid(Widget parent, int columns, float spacing = theme::gap);
/// A column on the theme's dark glass.
Widget panel(Widget parent);
/// A row along the top of its parent, as high as a button.
Widget topBar(Widget parent);
/// Takes up the spare length of a row or column, and so pushes what follows to the far end.
Widget spacer(Widget parent);
/// A thin line between the children of a column.
Widget divider(Widget parent);

}  // namespace cs::kit
