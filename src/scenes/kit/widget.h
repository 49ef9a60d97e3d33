#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "scenes/kit/theme.h"

namespace cs {

/// A piece of a screen while its scene is being built. Components keep a `Ref`, never a `Widget`.
class Widget {
public:
    Widget(Object& object) : object_(&object) {}

    Object& object() const { return *object_; }
    operator Ref<Object>() const { return object_; }
    Engine& engine() const;
    /// The least height and width of anything that is pressed. It grows on a tall screen.
    float touchSize() const;
    RectTransform& rect() const { return *object_->get<RectTransform>(); }
    /// The first label on or below it.
    Text& text() const { return *object_->getInChildren<Text>(); }
    Button& button() const { return *object_->get<Button>(); }

    /// A new, blank widget inside this one.
    Widget child(std::string name, const Placement& placement = {}) const;
    template <class T, class... Args>
    T& add(Args&&... args) const {
        return object_->add<T>(std::forward<Args>(args)...);
    }

    // Each of the rest changes the widget and returns it.

    Widget named(std::string name) const;
    Widget hidden() const;

    /// At that point of its parent, outside any row or column there. It keeps its size.
    Widget at(Vec2 point, float margin = theme::margin) const;
    /// Over the whole of its parent, outside any row or column there.
    Widget filling(Insets margin = {}) const;
    /// Takes that share of the length that its row or column has to spare.
    Widget grow(float share = 1) const;
    Widget width(float units) const;
    Widget height(float units) const;
    /// Comes in from that far away, `delay` seconds after each time it is switched on.
    Widget entering(Vec2 from, float delay = 0) const;

    // For rows and columns.
    Widget gap(float units) const;
    Widget padded(Insets padding) const;
    Widget aligned(Align along, Align across = Align::Stretch) const;
    /// Puts a surface behind its children.
    Widget on(const ImageStyle& surface) const;

    // For labels.
    Widget tinted(Color color) const;
    Widget centred() const;
    /// Fills in a value that never changes.
    Widget showing(std::string text) const;

    // For buttons.
    Widget shortcut(Key key) const;
    template <class Target, class Method, class... Bound>
    Widget onClick(Target& target, Method method, Bound... bound) const {
        button().onClick.bind(target, method, bound...);
        return *this;
    }

private:
    StackStyle& stack() const;

    Object* object_;
};

}  // namespace cs
