#pragma once

#include <map>
#include <optional>

#include "platform/ui/control.h"
#include "platform/ui/screen.h"

namespace cs {

/// Takes each input event to the controls that it is meant for. Every pointer is followed by itself.
class InputRouter {
public:
    explicit InputRouter(Engine& engine) : engine_(engine) {}

    void routeEvents();
    /// Widgets move and change under a mouse that keeps still.
    void refreshHover();

    Control* focus() const { return focus_.get(); }
    void setFocus(Control* control);

private:
    /// The controls of one object, and where it was last seen.
    struct Target {
        Ref<Object> object;
        std::vector<Ref<Control>> controls;
        Surface surface;
    };
    struct Pointer {
        int id = 0;
        Vec2 position{};
        Vec2 previous{};
        Vec2 pressedAt{};
        Target over;
        Target held;
        bool dragging = false;
        bool mayClick = false;
    };

    void route(const PointerEvent& event);
    void route(const ScrollEvent& event);
    void route(const KeyEvent& event);
    void route(const TextEvent& event);

    void hover(Pointer& pointer, const Screen::Widget* widget);
    void press(Pointer& pointer);
    void drag(Pointer& pointer);
    void beginDrag(Pointer& pointer);
    void release(Pointer& pointer);
    void send(const Target& target, PointerEventKind kind, const Pointer& pointer);
    void clickShortcut(Key key);

    static Target targetOf(const Screen::Widget* widget);
    const Screen& screen();

    Engine& engine_;
    std::optional<Screen> screen_;  ///< Kept from one event to the next until one may have changed it.
    std::map<int, Pointer> pointers_;
    Ref<Control> focus_;
    bool shortcutUsed_ = false;  ///< In this frame, where a key's repeats cannot be told from its press.
};

}  // namespace cs
