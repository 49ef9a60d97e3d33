/*
 * Flattens the canvases' trees of boxes into one list of widgets, with surfaces in screen pixels.
 * A parent comes before its children and a lower canvas before a higher one, so the pointer
 * queries search from the back to find the topmost widget first. Parents are kept as indices,
 * since the list grows while `place` recurses.
 */
#include "platform/ui/screen.h"

#include "platform/ui/box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace cs {

namespace {

/// The surface of a box that lies at `rect` on the surface `around`.
Surface surfaceOf(const Box& box, const Rect& rect, const Surface& around) {
    const Vec3 turned = box.object->localRotation() * axis::right;
    const Vec3 scale = box.object->localScale();
    // The world's +y is up and the canvas's is down.
    const Vec2 right = Vec2(turned.x, -turned.y) * scale.x;
    // The right-hand axis turned by a quarter. At 90 degrees anticlockwise, right is (0, -1), up
    // the screen, and down is (1, 0).
    const Vec2 down = Vec2(turned.y, turned.x) * scale.y;
    const Vec2 pivot = rect.size() * box.placement.pivot;
    // Puts the corner where the pivot stays fixed: a box from 0 to 10, doubled about its centre,
    // starts at -5.
    const Vec2 corner = rect.min + pivot - right * pivot.x - down * pivot.y;

    Surface surface = around;
    surface.size = rect.size();
    // The 0 makes these directions, which the surrounding offset must not move; the corner is a
    // point and takes it.
    surface.toPixels = {around.toPixels * Vec3(right, 0), around.toPixels * Vec3(down, 0),
                        around.pixelAt(corner)};
    // The surface began as a copy of the one around it, so opacity and shade build up from parent
    // to child.
    surface.shade.opacity *= box.opacity;
    for (const Control* control : box.controls) surface.shade = surface.shade * control->shade();
    return surface;
}

}  // namespace

bool Screen::Widget::usable() const {
    // `all_of` is true for an empty list, hence the separate test.
    return !controls.empty() && std::ranges::all_of(controls, &Control::usable);
}

Screen::Screen(std::vector<Canvas*> canvases, Size screenSize)
    : screen_{{}, screenSize}, canvasArea_(Canvas::area(screenSize)) {
    const float scale = Canvas::pixelsPerUnit(screenSize);
    const Surface whole{
        canvasArea_.size() / scale, {Vec2(scale, 0), Vec2(0, scale), canvasArea_.min}, canvasArea_};

    // Canvases of equal order keep the order in which they were passed in.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (const Canvas* canvas : canvases) {
        Box box(canvas->object());
        const Vec2 shift = box.placement.anchoredPosition;
        place(box, {shift, shift + whole.size}, whole, none);
    }
}

void Screen::place(Box& box, const Rect& rect, const Surface& around, std::size_t parent) {
    const std::vector<Rect> rects = box.arrange(rect.size());
    Surface surface = surfaceOf(box, rect, around);
    const std::size_t index = widgets_.size();
    // `surfaceOf` reads the box's controls, so it has to run before they are moved out here.
    widgets_.push_back({box.object, parent, surface, std::move(box.graphics), std::move(box.controls)});

    // A backdrop that reaches past both sides of the canvas covers the rest of a very wide screen too.
    const Rect bounds = surface.pixelBounds();
    const bool backdrop = bounds.min.x < canvasArea_.min.x && bounds.max.x > canvasArea_.max.x;
    // Widens only the stored widget's clip, and only if no mask has narrowed it; the children
    // still get the canvas's area.
    if (backdrop && surface.clip == canvasArea_) widgets_.back().surface.clip = screen_;

    // Comes after the widget is stored, so a mask cuts its children but not itself.
    if (box.masks) surface.clip = surface.clip.intersection(bounds);
    for (std::size_t i = 0; i < rects.size(); ++i) place(box.children[i], rects[i], surface, index);
}

const Screen::Widget* Screen::find(const Object* object) const {
    const auto found = std::ranges::find(widgets_, object, &Widget::object);
    return found == widgets_.end() ? nullptr : &*found;
}

const Screen::Widget* Screen::parentOf(const Widget& widget) const {
    return widget.parent == none ? nullptr : &widgets_[widget.parent];
}

const Screen::Widget* Screen::blockerAt(Vec2 pixel) const {
    const auto found = std::find_if(widgets_.rbegin(), widgets_.rend(), [&](const Widget& widget) {
        return std::ranges::any_of(widget.graphics, &Graphic::blocksPointer) && widget.surface.covers(pixel);
    });
    return found == widgets_.rend() ? nullptr : &*found;
}

const Screen::Widget* Screen::receiverAt(Vec2 pixel) const {
    // A label on a button passes the pointer up to the button. If no ancestor has a control the
    // result is null, and widgets underneath the blocker are not tried.
    const Widget* widget = blockerAt(pixel);
    while (widget && widget->controls.empty()) widget = parentOf(*widget);
    return widget;
}

}  // namespace cs
