#pragma once

#include "platform/ui/control.h"

namespace cs {

/// Shows one of its options, and a list of them all when it is clicked.
/// The list's buttons are named after the object: `quality-0`, `quality-1`...
class Dropdown : public Control {
public:
    explicit Dropdown(const ControlStyle& style = {}) : style(style) {}

    ControlStyle style;
    List<std::string> options;
    Event<int> onChanged;

    int value() const { return value_; }
    /// Clamps it to the options, and tells the listeners if that is a change.
    void setValue(int index);

    void paint(Painter& painter) override;
    float preferredHeight(float) const override { return style.height; }
    std::string label() const override { return options.has(value_) ? options[value_] : ""; }

private:
    void onDisable() override { close(); }
    void onPointer(PointerEventKind kind, const PointerEventData&) override;

    void open();
    void close();
    Placement listPlacement() const;
    void addOption(Object& list, int index);

    int value_ = 0;
    Ref<Object> popup_;
};

}  // namespace cs
