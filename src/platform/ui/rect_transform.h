#pragma once

#include "platform/scene/object.h"
#include "platform/ui/tween.h"

// The UI's frame: +x right, +y DOWN, in canvas units (see `Canvas`).

namespace cs {

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace anchor

/// Room left free inside a rectangle's edges.
struct Insets {
    float left, top, right, bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const {
        return {rect.min + Vec2(left, top), rect.max - Vec2(right, bottom)};
    }
};

/// Where a widget lies in its parent. The default fills the parent, or in a `Layout` fits its content.
struct Placement {
    /// The part of the parent that it hangs on. On an axis where the two differ it stretches with the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// Its own point that is positioned, and that it scales and turns about.
    Vec2 pivot = anchor::centre;
    /// The pivot's offset from the anchors, or from the place that a layout gave it.
    Vec2 anchoredPosition{};
    /// 0 fits the content. On a stretched axis it is added to the anchors' span instead.
    Vec2 size{};
    /// In a row or column: its share of the length that the others leave.
    float flex = 0;
    /// Placed by its anchors even in a layout, and not counted as its parent's content.
    bool floating = false;

    /// At that point of the parent, `margin` inwards from the edges that it touches.
    static Placement at(Vec2 point, Vec2 size = {}, Vec2 margin = {});
    static Placement fill(Insets margin = {});
    /// A bar along the parent's whole width, at the height of `point`.
    static Placement across(Vec2 point, float height = 0, Vec2 margin = {});
    /// For a layout's child; elsewhere it is centred.
    static Placement sized(Vec2 size) { return at(anchor::centre, size); }
    /// For a row's or column's child that takes the spare length.
    static Placement flexible(float share = 1) { return {.flex = share}; }

    Placement moved(Vec2 offset) const;
    Placement floated() const;
};

/// Places its object on a canvas. The object's local scale and its rotation about z (positive is
/// anticlockwise) apply about the pivot, children included. An object without one has the default placement.
class RectTransform : public Component, public Placement {
public:
    explicit RectTransform(const Placement& placement = {}) : Placement(placement) {}

    float opacity = 1;  ///< Of the object and everything below it.

    // Tweens start from the current value and run in real time, also in a pause and while the object is off.
    // Of several for one value, the one that began last wins.
    void slideTo(Vec2 position, float seconds, Ease ease = Ease::Out, float delay = 0);
    void scaleTo(float scale, float seconds, Ease ease = Ease::Out, float delay = 0);
    void fadeTo(float target, float seconds, Ease ease = Ease::Out, float delay = 0);
    void stopTweens();
};

/// A new child of `parent` with a `RectTransform`.
Object& addRect(Object& parent, std::string name, const Placement& placement = {});

}  // namespace cs
