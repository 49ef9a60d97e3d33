/*
 * Implements the chained setters with which screens are laid out, along with the entrance
 * animation. A setter changes the object's rectangle, stack, text or button in place and returns
 * the same widget, so calls can follow one another. Some depend on what is there already: `at`
 * keeps the size set before it, and the stack setters need a row or column.
 */
#include "scenes/kit/widget.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace cs {

namespace {

/// Fades and slides its widget into place whenever that is switched on.
class Entrance : public Component {
public:
    Entrance(Vec2 from, float delay) : from_(from), delay_(delay) {}

private:
    static constexpr float duration = 0.35f;  // s

    // The position at creation is where every later entrance ends, so a widget has to be placed
    // before `entering` is called.
    void onCreate() override { home_ = object().get<RectTransform>()->anchoredPosition; }

    void onEnable() override {
        RectTransform& rect = *object().get<RectTransform>();
        // Ends a slide or fade left over from an earlier showing, which would otherwise pull
        // against the new one.
        rect.stopTweens();
        rect.anchoredPosition = home_ + from_;
        // Set at once and not by the tween, so the widget stays unseen during the delay.
        rect.opacity = 0;
        rect.slideTo(home_, duration, Ease::Out, delay_);
        rect.fadeTo(1, duration, Ease::Out, delay_);
    }

    Vec2 from_;
    float delay_;
    Vec2 home_{};
};

}  // namespace

Engine& Widget::engine() const {
    return object_->scene().engine();
}

// Finds the screen's height in canvas units and takes 9.2% of it, within the theme's limits. A
// height of 720 gives 66.24, floored to 66, the least size; from 1000 units upwards it stays at
// 92.
float Widget::touchSize() const {
    constexpr float shareOfScreen = 0.092f;
    const Size pixels = engine().screenSize();
    const float screenHeight = pixels.y / Canvas::pixelsPerUnit(pixels);
    return std::clamp(std::floor(screenHeight * shareOfScreen), theme::leastTouchSize, theme::largeTouchSize);
}

Widget Widget::child(std::string name, const Placement& placement) const {
    return addRect(*object_, std::move(name), placement);
}

Widget Widget::named(std::string name) const {
    object_->name = std::move(name);
    return *this;
}

Widget Widget::hidden() const {
    object_->setActive(false);
    return *this;
}

Widget Widget::at(Vec2 point, float margin) const {
    Placement& placement = rect();
    // Assigns the whole placement, so anchors and margins set earlier are lost and the size alone
    // is carried over.
    placement = Placement::at(point, placement.size, Vec2(margin)).floated();
    return *this;
}

Widget Widget::filling(Insets margin) const {
    Placement& placement = rect();
    // Here the earlier size is not kept, as the margins decide it.
    placement = Placement::fill(margin).floated();
    return *this;
}

Widget Widget::grow(float share) const {
    rect().flex = share;
    return *this;
}

Widget Widget::width(float units) const {
    RectTransform& placement = rect();
    // Bringing both anchors together at the pivot ends any stretching with the parent, so that
    // `size.x` is the width itself. The vertical axis is left as it was.
    placement.anchorMin.x = placement.anchorMax.x = placement.pivot.x;
    placement.size.x = units;
    return *this;
}

Widget Widget::height(float units) const {
    RectTransform& placement = rect();
    placement.anchorMin.y = placement.anchorMax.y = placement.pivot.y;
    placement.size.y = units;
    return *this;
}

Widget Widget::entering(Vec2 from, float delay) const {
    add<Entrance>(from, delay);
    return *this;
}

Widget Widget::gap(float units) const {
    stack().spacing = units;
    return *this;
}

Widget Widget::padded(Insets padding) const {
    stack().padding = padding;
    return *this;
}

Widget Widget::aligned(Align along, Align across) const {
    // Both directions are written, so a second call replaces the whole alignment.
    stack().along = along;
    stack().across = across;
    return *this;
}

Widget Widget::on(const ImageStyle& surface) const {
    add<Image>(surface);
    return *this;
}

Widget Widget::tinted(Color color) const {
    text().color = color;
    return *this;
}

Widget Widget::centred() const {
    text().align = anchor::centre;
    return *this;
}

Widget Widget::showing(std::string text) const {
    // `this->` is needed because the parameter hides the method of the same name.
    this->text().setText(std::move(text));
    return *this;
}

Widget Widget::shortcut(Key key) const {
    button().shortcut = key;
    return *this;
}

StackStyle& Widget::stack() const {
    // A row is looked for first, and without one the widget has to have a column, as the result is
    // dereferenced unchecked. `gap`, `padded` and `aligned` all rest on this.
    if (const Ref<Row> row = object_->get<Row>()) return *row;
    return *object_->get<Column>();
}

}  // namespace cs
