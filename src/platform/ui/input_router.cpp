/*
 * Finds the controls that each input event is for and calls their handlers. Pointer events go
 * through `hover`, then `drag`, or `release` and `press`, and reach the controls by `send`, which
 * also keeps their counts of pointers over and down. Keys and text go to the focused control;
 * without one, a key press may click a button by its shortcut. The layout is made on demand by
 * `screen` and dropped after events whose handlers may have changed it.
 */
#include "platform/ui/input_router.h"

#include <glm/geometric.hpp>

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"

namespace cs {

namespace {

constexpr float dragThreshold = 10;  ///< Units that a pointer may wander without starting a drag.

}  // namespace

void InputRouter::routeEvents() {
    // The focused control may have been destroyed, hidden or locked since the last frame, and must
    // get no more keys.
    if (!focus_ || !focus_->usable()) setFocus(nullptr);
    shortcutUsed_ = false;
    for (const InputEvent& event : engine_.input().events()) {
        std::visit([this](const auto& each) { route(each); }, event);
    }
    screen_.reset();
}

void InputRouter::refreshHover() {
    const auto mouse = pointers_.find(PointerEvent::mouse);
    // Only the mouse can hover without a press; it has no entry here until its first event.
    if (mouse != pointers_.end()) hover(mouse->second, screen().receiverAt(mouse->second.position));
    screen_.reset();
}

void InputRouter::setFocus(Control* control) {
    // The new focus is in place before the old control hears of its loss, so a handler that asks
    // for the focus or sets it again does not set off a second notice.
    Control* previous = std::exchange(focus_, control).get();
    engine_.input().setTyping(control != nullptr);
    if (previous && previous != control) previous->guarded([&] { previous->onFocusLost(); });
}

void InputRouter::route(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    Pointer& pointer = pointers_[event.pointer];
    pointer.id = event.pointer;
    // A press starts with no movement, whatever place the pointer had before.
    pointer.previous = event.phase == Down ? event.position : pointer.position;
    pointer.position = event.position;
    // `release` compares the pressed object with the one under the pointer, so the hover must be
    // brought up to date first.
    hover(pointer, screen().receiverAt(pointer.position));

    if (event.phase == Move) return drag(pointer);
    // A second `Down` means that the `Up` was lost.
    if (event.phase != Up) pointer.mayClick = false;
    // On an ordinary press nothing is held, and this sends nothing.
    release(pointer);
    if (event.phase == Down) {
        press(pointer);
    } else if (event.pointer != PointerEvent::mouse) {
        // A lifted finger is no longer over anything. The Exit has to go out before the entry is
        // erased, or the control would count that finger for good.
        hover(pointer, nullptr);
        pointers_.erase(event.pointer);
    }
    screen_.reset();
}

void InputRouter::route(const ScrollEvent& event) {
    bool used = false;
    // The wheel goes outwards from the widget under the pointer until some object uses it. Every
    // usable control of that object is asked, even after one has said yes.
    for (auto* widget = screen().blockerAt(event.position); widget && !used;
         widget = screen().parentOf(*widget)) {
        for (Control* control : widget->controls)
            used |= control->usable() && control->onWheel(event.notches);
    }
    screen_.reset();
}

void InputRouter::route(const KeyEvent& event) {
    if (Control* control = focus()) {
        control->guarded([&] { control->onKey(event); });
    } else if (event.down && engine_.input().pressed(event.key) && !shortcutUsed_) {
        clickShortcut(event.key);
    }
    screen_.reset();
}

void InputRouter::route(const TextEvent& event) {
    if (Control* control = focus()) control->guarded([&] { control->onText(event.text); });
    screen_.reset();
}

void InputRouter::hover(Pointer& pointer, const Screen::Widget* widget) {
    Target entered = targetOf(widget);
    // Comparing the controls and not the object also notices one that became usable or unusable
    // under a still pointer.
    if (entered.controls == pointer.over.controls) return;
    send(std::exchange(pointer.over, std::move(entered)), PointerEventKind::Exit, pointer);
    send(pointer.over, PointerEventKind::Enter, pointer);
}

void InputRouter::press(Pointer& pointer) {
    pointer.held = targetOf(screen().receiverAt(pointer.position));
    pointer.pressedAt = pointer.position;
    pointer.dragging = false;
    pointer.mayClick = true;
    // The old field ends its edit before the pressed control hears of the press, so a button's
    // handler finds the edit finished. A press on the focused object itself keeps the focus.
    if (focus_ && pointer.held.object.get() != &focus_->object()) setFocus(nullptr);
    send(pointer.held, PointerEventKind::Down, pointer);
}

void InputRouter::drag(Pointer& pointer) {
    if (!pointer.held.object) return;
    if (!pointer.dragging) {
        // At 3 pixels to the unit, a drag starts 30 pixels from the press.
        const float pixels = dragThreshold * Canvas::pixelsPerUnit(engine_.screenSize());
        if (glm::distance(pointer.position, pointer.pressedAt) < pixels) return;
        beginDrag(pointer);
    }
    // The widget may have moved during the drag, so positions are taken from its present place; if
    // it is gone, the last known one serves.
    if (const auto* widget = screen().find(pointer.held.object.get())) pointer.held.surface = widget->surface;
    send(pointer.held, PointerEventKind::Drag, pointer);
}

// Gives the drag to the nearest object, from the pressed one outwards, with a control that takes
// this direction. A button inside a list that takes the drag gets an Up without a Click, and the
// list a Down. If nobody else takes it, the pressed object keeps the pointer and can still be
// clicked.
void InputRouter::beginDrag(Pointer& pointer) {
    pointer.dragging = true;
    const auto takesIt = [&](const Control* control) {
        return control->usable() && control->takesDrag(pointer.position - pointer.pressedAt);
    };
    const Screen::Widget* taker = screen().find(pointer.held.object.get());
    while (taker && std::ranges::none_of(taker->controls, takesIt)) taker = screen().parentOf(*taker);
    if (!taker || taker->object == pointer.held.object.get()) return;

    pointer.mayClick = false;
    release(pointer);
    pointer.held = targetOf(taker);
    send(pointer.held, PointerEventKind::Down, pointer);
}

void InputRouter::release(Pointer& pointer) {
    // Emptied before any handler runs, so that the same press cannot be released twice.
    const Target released = std::exchange(pointer.held, {});
    send(released, PointerEventKind::Up, pointer);
    if (!pointer.mayClick) return;

    // A widget that gives way when it is pressed may have shrunk from under a finger near its edge.
    const Screen::Widget* widget = screen().find(released.object.get());
    // Until a drag starts, the released surface is the one recorded at the press, before the
    // widget shrank.
    const bool shrankAway = widget && !pointer.dragging && released.surface.covers(pointer.position) &&
                            screen().pressable(*widget);
    if (released.object == pointer.over.object || shrankAway)
        send(released, PointerEventKind::Click, pointer);
}

void InputRouter::send(const Target& target, PointerEventKind kind, const Pointer& pointer) {
    using enum PointerEventKind;
    const Vec2 position = target.surface.pointAt(pointer.position);
    // Both points are measured on the same surface, so a widget's own movement does not add to the
    // delta.
    const PointerEventData data{pointer.id, position, position - target.surface.pointAt(pointer.previous),
                                target.surface.size};
    for (const Ref<Control>& control : target.controls) {
        // A handler called earlier in this loop may have destroyed this control.
        if (!control) continue;
        const bool wasPressed = control->pressed();
        // The counts change even if the handler is skipped below, so that each Enter and Down is
        // balanced later.
        control->pointersOver_ += (kind == Enter) - (kind == Exit);
        control->pointersDown_ += (kind == Down) - (kind == Up);
        // Several fingers on one control make one press, from the first down to the last up.
        const bool midPress =
            wasPressed && control->pressed() && (kind == Down || kind == Up || kind == Click);
        // A control that was locked while it was held still gets its Up and Exit, but no longer
        // acts on a Click or Drag.
        const bool lapsed = !control->usable() && (kind == Click || kind == Drag);
        if (!midPress && !lapsed) control->guarded([&] { control->onPointer(kind, data); });
    }
}

void InputRouter::clickShortcut(Key key) {
    // The last match in the screen's list wins.
    const Button* frontmost = nullptr;
    for (const Screen::Widget& widget : screen().widgets()) {
        for (const Control* control : widget.controls) {
            const auto* button = dynamic_cast<const Button*>(control);
            if (button && button->shortcut == key && button->usable() && screen().pressable(widget))
                frontmost = button;
        }
    }
    shortcutUsed_ = frontmost != nullptr;
    if (frontmost) frontmost->onClick();
}

InputRouter::Target InputRouter::targetOf(const Screen::Widget* widget) {
    if (!widget) return {};
    Target target{widget->object, {}, widget->surface};
    for (Control* control : widget->controls) {
        // Unusable controls are left out at the start, so a press on them reaches no handler even
        // if they become usable before the release.
        if (control->usable()) target.controls.emplace_back(control);
    }
    return target;
}

const Screen& InputRouter::screen() {
    // The reference, and widgets found through it, must not be kept past the next reset.
    if (!screen_) screen_ = engine_.ui().layOut();
    return *screen_;
}

}  // namespace cs
