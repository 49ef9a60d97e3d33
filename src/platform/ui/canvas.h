#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace cs {

/// Shows the widgets on and below its object, over the whole screen: parents first, then children in order.
///
/// Its units scale with the screen so that it is never smaller than 1280x720: it is 1280x960 at 4:3 and
/// 1680x720 at 21:9. A canvas inside another one is independent of it, except that it goes off with it.
class Canvas : public Component {
public:
    static constexpr Vec2 leastSize{1280, 720};
    /// A wider screen leaves its sides free, so that a panel slid this far aside is always out of sight.
    static constexpr float greatestWidth = 2000;

    static float pixelsPerUnit(Size screen);
    /// The pixels that canvases cover.
    static Rect area(Size screen);

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    int sortOrder;  ///< Higher is in front; among equals, the one switched on last.

private:
    void onEnable() override;
    void onDisable() override;
};

/// Hides whatever its object's children show outside its rectangle, and keeps pointers from it.
class Mask : public Component {};

/// A new top-level object with a `Canvas` and a `RectTransform`.
Object& addCanvas(Scene& scene, std::string name, int sortOrder = 0);

}  // namespace cs
