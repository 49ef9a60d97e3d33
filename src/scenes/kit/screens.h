#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

/// A canvas for the kit's widgets. Its buttons are heard if the scene has an `AudioListener`.
Widget screen(Scene& scene, std::string name, int sortOrder = 0);

/// Something that covers all that was added before it, and keeps presses and shortcuts from it.
struct Overlay {
    Widget root;     ///< What components switch. It starts off.
    Widget content;  ///< A column in the middle.
};

/// A ring that keeps turning, for something on its way.
Widget spinner(Widget parent);

/// A panel over the dimmed screen.
Overlay modal(Widget parent, std::string name);
/// Hides every other screen while the next scene is on its way. It may show a picture of where that is.
Overlay loadingScreen(Scene& scene, std::string name = "loading", const Asset<Texture>& picture = {});

}  // namespace cs::kit
