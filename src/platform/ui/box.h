#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace cs {

class Control;
class Graphic;
class Layout;
class ScrollView;

/// An active object's live UI components and its children's boxes: what a layout pass works on.
/// It is good until the scene next changes.
class Box {
public:
    explicit Box(Object& source);

    Object* object;
    Placement placement;
    float opacity = 1;
    bool masks = false;
    std::vector<Graphic*> graphics;
    std::vector<Control*> controls;
    std::vector<Box> children;
    std::vector<const Box*> items;  ///< The children that are not floating.

    bool hasOwnSize(int axis) const { return placement.size[axis] > 0; }
    // Its own size, or else its content's.
    float width() const { return hasOwnSize(0) ? placement.size.x : contentWidth(); }
    float height(float width) const { return hasOwnSize(1) ? placement.size.y : contentHeight(width); }

    /// The rectangle of each child when this box has that size.
    std::vector<Rect> arrange(Vec2 size) const;

private:
    bool stretches(int axis) const { return placement.anchorMin[axis] != placement.anchorMax[axis]; }
    float contentWidth() const;
    float contentHeight(float width) const;
    float widthIn(float parentWidth) const;
    Rect anchoredIn(Vec2 parentSize) const;
    /// Where the children are laid out: the box itself, unless it scrolls.
    Rect contentArea(Vec2 size) const;

    const Layout* layout_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    mutable std::optional<float> contentWidth_;
};

}  // namespace cs
