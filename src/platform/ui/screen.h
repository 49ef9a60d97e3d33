#pragma once

#include <span>
#include <vector>

#include "platform/ui/painter.h"

namespace cs {

class Box;
class Canvas;
class Control;
class Graphic;

/// Every canvas, laid out at one moment. It must not be kept beyond the frame.
class Screen {
public:
    struct Widget {
        Object* object;
        std::size_t parent;  ///< Its index, or `none` for a canvas.
        Surface surface;
        std::vector<Graphic*> graphics;
        std::vector<Control*> controls;

        bool usable() const;
        bool onScreen() const { return !surface.pixelBounds().intersection(surface.clip).empty(); }
        Vec2 centre() const { return surface.pixelAt(surface.size / 2.0f); }
    };
    static constexpr std::size_t none = -1;

    Screen(std::vector<Canvas*> canvases, Size screenSize);

    /// From back to front.
    std::span<const Widget> widgets() const { return widgets_; }
    const Widget* find(const Object* object) const;
    const Widget* parentOf(const Widget& widget) const;

    /// The frontmost widget there that blocks the pointer.
    const Widget* blockerAt(Vec2 pixel) const;
    /// That widget or the nearest one round it that has controls.
    const Widget* receiverAt(Vec2 pixel) const;
    bool pressable(const Widget& widget) const {
        return widget.usable() && receiverAt(widget.centre()) == &widget;
    }

private:
    void place(Box& box, const Rect& rect, const Surface& around, std::size_t parent);

    Rect screen_;
    Rect canvasArea_;
    std::vector<Widget> widgets_;
};

}  // namespace cs
