#pragma once

#include "platform/ui/control.h"
#include "platform/ui/line_editor.h"

namespace cs {

/// One line of text that the player can edit.
class InputField : public Control {
public:
    explicit InputField(const ControlStyle& style = {}) : style(style) {}

    ControlStyle style;
    std::string placeholder;
    TextRules rules;  ///< They bind the player, not `setText`.

    Event<const std::string&> onChanged;
    /// Enter was pressed. `onEndEdit` has run by then.
    Event<const std::string&> onSubmit;
    /// The field lost the keyboard: by Enter, Escape, a press elsewhere, or being hidden or locked.
    Event<const std::string&> onEndEdit;

    std::string text() const;
    /// Tells the listeners if that is a change.
    void setText(std::string_view text);
    /// Gives it the keyboard.
    void focus();
    bool focused() const;

    void paint(Painter& painter) override;
    float preferredHeight(float) const override { return style.height; }
    std::string label() const override { return text(); }

private:
    void onPointer(PointerEventKind kind, const PointerEventData& data) override;
    bool takesDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void onKey(const KeyEvent& event) override;
    void onText(std::string_view typed) override;
    void onFocusLost() override;

    void editWith(Key key);
    void runCommand(Key key);
    /// Runs `change`, and tells the listeners if the text is another after it.
    void edit(const std::function<void()>& change);
    Paragraph paragraph() const;
    std::size_t indexAt(float x) const;

    LineEditor editor_;
    bool shiftHeld_ = false;
    bool controlHeld_ = false;
    double editedAt_ = 0;
    float scroll_ = 0;  ///< Units of text hidden at the left.
};

}  // namespace cs
