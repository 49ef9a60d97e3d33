#pragma once

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "support/test_game.h"

namespace cs {

/// A game with one canvas, and hands. Each action takes a frame. At its 1280x720 a unit is a pixel.
class UiGame : public TestGame {
public:
    using Phase = PointerEvent::Phase;

    Object& canvas = addCanvas(scene(), "canvas");
    /// An owner for a test's listeners.
    Component& listener = scene().create("listener").add<Component>();

    Ui& ui() { return engine().ui(); }
    Rect rectOf(const Object& object) { return ui().screenRect(object).value(); }

    /// A new widget on the canvas, `corner` from its top left.
    template <class T, class... Args>
    T& place(std::string name, Vec2 corner, Vec2 size, Args&&... args) {
        return addRect(canvas, std::move(name), Placement::at(anchor::topLeft, size, corner))
            .add<T>(std::forward<Args>(args)...);
    }

    void send(const InputEvent& event) {
        engine().input().push(event);
        playFrames();
    }
    void point(Phase phase, Vec2 pixel, int pointer = PointerEvent::mouse) {
        send(PointerEvent{phase, pointer, pixel});
    }
    void click(Vec2 pixel) {
        point(Phase::Down, pixel);
        point(Phase::Up, pixel);
    }
    void click(const Object& object) { click(rectOf(object).centre()); }
    /// Presses the keys in order, and then lets go of them.
    void press(std::initializer_list<Key> keys) {
        for (const bool down : {true, false}) {
            for (const Key key : keys) send(KeyEvent{key, down});
        }
    }
};

}  // namespace cs
