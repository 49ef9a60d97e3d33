/*
 * Creates the controls that hold a value and gives them one shared style through control(), after
 * which each function adjusts what is particular to its kind.
 */
#include "scenes/kit/inputs.h"

#include "platform/engine.h"

namespace cs::kit {

namespace {

// Acts each time the object is enabled, not just the first time. It must sit on the same object as
// the InputField.
class FocusWhenShown : public Component {
    void onEnable() override { object().get<InputField>()->focus(); }
};

template <class T>
T& control(Widget widget) {
    return widget.add<T>(ControlStyle{.surface = Color::hex(0x323a50),
                                      .accent = theme::accent,
                                      .cornerRadius = theme::controlRadius,
                                      .height = widget.touchSize(),
                                      .text = theme::heading});
}

}  // namespace

InputField& textField(Widget parent, std::string name, const Words& placeholder) {
    auto& field = control<InputField>(parent.child(std::move(name)).grow());
    // Overrides the heading font of the shared style for what is typed.
    field.style.text.font = Font::Regular;
    // Translated once, in the language of this moment, so a later change of language does not
    // reach it.
    field.placeholder = placeholder.read(parent.engine()).in(languageOf(parent.engine().store()));
    return field;
}

void focusWhenShown(InputField& field) {
    if (!field.input().touchScreen()) field.object().add<FocusWhenShown>();
}

Dropdown& dropdown(Widget parent, std::string name) {
    return control<Dropdown>(parent.child(std::move(name)).grow());
}

Slider& slider(Widget parent, std::string name) {
    return control<Slider>(parent.child(std::move(name)).grow());
}

Toggle& toggle(Widget line, std::string name, bool on) {
    // Added to the line itself, not to a child, so the line is renamed too.
    auto& toggle = control<Toggle>(line.named(std::move(name)));
    // Set before the toggle is returned, and so before a caller can listen for changes.
    toggle.setOn(on);
    return toggle;
}

}  // namespace cs::kit
