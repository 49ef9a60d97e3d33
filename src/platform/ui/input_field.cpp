/*
 * Turns pointer, key and text events into edits of a LineEditor and draws the line with its caret,
 * selection and horizontal scroll. Player input and `setText` alike change the editor inside
 * `edit`, which restarts the caret's blink and tells the listeners if the text differs. Painting
 * and hit testing both build their line with `paragraph` and share `scroll_`, so a press lands on
 * the letter that is drawn there.
 */
#include "platform/ui/input_field.h"

#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "platform/services/application.h"
#include "platform/ui/ui.h"

namespace cs {

namespace {

constexpr float caretWidth = 2;
constexpr float borderWidth = 2;
constexpr double blinkPeriod = 1.1;  ///< Seconds.

}  // namespace

std::string InputField::text() const {
    return encodeUtf8(editor_.text());
}

void InputField::setText(std::string_view text) {
    edit([&] { editor_.setText(decodeUtf8(text)); });
}

void InputField::focus() {
    // The router takes the focus from an unusable control before it routes events, so an unusable
    // field does not ask for it.
    if (usable()) engine().ui().setFocus(this);
}

bool InputField::focused() const {
    return engine().ui().focus() == this;
}

void InputField::paint(Painter& painter) {
    painter.fillRect(painter.rect(), style.surface, style.cornerRadius);
    if (focused()) painter.strokeRect(painter.rect(), style.accent, borderWidth, style.cornerRadius);

    const Rect room = Insets(style.textMargin, 0).inside(painter.rect());
    if (editor_.text().empty()) {
        TextStyle faint = style.text;
        faint.color.a *= 0.4f;
        painter.text(room, placeholder, faint);
    }

    const Paragraph line = paragraph();
    const float caret = focused() ? line.offsetOf(editor_.caret()) : 0;
    // Scrolls just far enough to show the caret. With room for 100 units, a caret at 130 at the
    // end of the text moves the scroll from 0 to 30, and a caret that then goes back to 10 pulls
    // it to 10. The last bound closes the blank space at the right after an erasure. Without focus
    // the caret counts as 0, which returns the line to its start.
    scroll_ = std::min(
        {std::max(scroll_, caret - room.size().x), caret, std::max(0.0f, line.width() - room.size().x)});
    const auto between = [&](std::size_t begin, std::size_t end) {
        const Vec2 start{room.min.x - scroll_, room.centre().y};
        const float half = style.text.size * style.text.lineHeight / 2;
        // The extra caret width turns an empty range into the caret's own bar.
        return Rect{start + Vec2(line.offsetOf(begin), -half),
                    start + Vec2(line.offsetOf(end) + caretWidth, half)};
    };

    // A caret at the right end of the room is drawn just beyond it, so the clip is a little wider
    // than the room.
    Painter inner = painter.clipped(Insets(-caretWidth).inside(room));
    if (focused() && !editor_.selection().empty()) {
        // Time is counted from the last edit, so the caret is solid for the first 0.55 seconds
        // after a key or a press.
        inner.fillRect(between(editor_.selectionBegin(), editor_.selectionEnd()),
                       style.accent.withAlpha(0.5f));
    } else if (focused() && std::fmod(clock().unscaledNow() - editedAt_, blinkPeriod) < blinkPeriod / 2) {
        inner.fillRect(between(editor_.caret(), editor_.caret()), style.accent);
    }
    inner.text(between(0, editor_.text().size()), line);
}

void InputField::onPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind != PointerEventKind::Down && kind != PointerEventKind::Drag) return;
    focus();
    // A drag moves the caret but leaves the selection's other end where the press put it.
    edit([&] { editor_.moveTo(indexAt(data.position.x), shiftHeld_ || kind == PointerEventKind::Drag); });
}

void InputField::onKey(const KeyEvent& event) {
    // Releases matter for these two keys, so they are noted before key-ups are dropped.
    if (event.key == Key::Shift) shiftHeld_ = event.down;
    if (event.key == Key::Control) controlHeld_ = event.down;
    if (!event.down) return;

    if (event.key == Key::Enter || event.key == Key::Escape) {
        engine().ui().setFocus(nullptr);
        if (event.key == Key::Enter) onSubmit(text());
        return;
    }
    edit([&] {
        // Control with an arrow, Backspace or Delete works by words here; `runCommand` looks at
        // letters alone, so no key acts twice.
        editWith(event.key);
        if (controlHeld_) runCommand(event.key);
    });
}

void InputField::onText(std::string_view typed) {
    edit([&] { editor_.insert(decodeUtf8(typed), rules); });
}

void InputField::onFocusLost() {
    // Key releases go to whichever control has the focus, so a key still held now would otherwise
    // seem held when the field is next used.
    shiftHeld_ = controlHeld_ = false;
    onEndEdit(text());
}

void InputField::editWith(Key key) {
    // Without Shift, an arrow leaves a selection at its near end: with 1 to 3 selected, Left goes
    // to 1 and Right to 3.
    const bool collapses = !shiftHeld_ && !editor_.selection().empty();
    const std::size_t before = editor_.before(controlHeld_), after = editor_.after(controlHeld_);
    switch (key) {
        case Key::Left: return editor_.moveTo(collapses ? editor_.selectionBegin() : before, shiftHeld_);
        case Key::Right: return editor_.moveTo(collapses ? editor_.selectionEnd() : after, shiftHeld_);
        case Key::Home: return editor_.moveTo(0, shiftHeld_);
        case Key::End: return editor_.moveTo(editor_.text().size(), shiftHeld_);
        case Key::Backspace: return editor_.eraseTo(before);
        case Key::Delete: return editor_.eraseTo(after);
        default: return;
    }
}

void InputField::runCommand(Key key) {
    Application& application = engine().application();
    if (key == Key::A) {
        // The first move drops the old selection and sets its fixed end at 0; the second stretches
        // it to the end.
        editor_.moveTo(0, false);
        editor_.moveTo(editor_.text().size(), true);
    } else if (key == Key::V) {
        editor_.insert(decodeUtf8(application.clipboard()), rules);
    } else if ((key == Key::C || key == Key::X) && !editor_.selection().empty()) {
        application.setClipboard(encodeUtf8(editor_.selection()));
        // The selection is not empty here, so `eraseTo` removes it and ignores the position.
        if (key == Key::X) editor_.eraseTo(editor_.caret());
    }
}

void InputField::edit(const std::function<void()>& change) {
    const std::u32string before = editor_.text();
    change();
    editedAt_ = clock().unscaledNow();
    if (editor_.text() != before) onChanged(text());
}

Paragraph InputField::paragraph() const {
    TextStyle oneLine = style.text;
    oneLine.align = anchor::left;
    oneLine.wrap = oneLine.shrinkToFit = false;
    return {engine().ui().fonts(), text(), oneLine};
}

std::size_t InputField::indexAt(float x) const {
    const Paragraph line = paragraph();
    const float offset = x - style.textMargin + scroll_;
    std::size_t index = 0;
    // The caret goes to the nearer side of a letter. With letters 10 units wide, an offset of 14
    // passes the middle of the first at 5 but not of the second at 15, which gives 1. Offsets
    // outside the line give its first or last position.
    while (index < editor_.text().size() && (line.offsetOf(index) + line.offsetOf(index + 1)) / 2 < offset)
        ++index;
    return index;
}

}  // namespace cs
