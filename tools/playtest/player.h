#pragma once

#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace cs::playtest {

/// A line of a script could not be carried out, or what it expects is not so.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

/// The eyes and hands of a player: finds widgets by name and sends the events that a window would.
class Player {
public:
    explicit Player(Engine& engine) : engine_(engine) {}

    /// Every object of that name, active or not.
    List<Ref<Object>> named(const std::string& name) const;
    /// The object of that name that can be seen, or nothing.
    Ref<Object> shown(const std::string& name) const;
    /// The widget of that name that can be pressed, or nothing.
    Ref<Object> pressable(const std::string& name) const;

    /// In pixels. Throws `Failure` if a press there would not reach the widget.
    Vec2 centreOf(const std::string& name) const;

    /// Puts a pointer down on the widget's centre.
    void hold(const std::string& name);
    void release(const std::string& name);
    bool holding(const std::string& name) const { return held_.contains(name); }

    /// Puts a pointer down at `pixel`, wherever that is, and returns it to be moved and lifted.
    PointerEvent press(Vec2 pixel);
    void move(PointerEvent& pointer, Vec2 pixel);
    void lift(const PointerEvent& pointer);

    /// Turns the mouse's wheel by `notches` at `pixel`; positive y turns it away from the player.
    void scroll(Vec2 pixel, Vec2 notches) { engine_.input().push(ScrollEvent{notches, pixel}); }
    void key(Key key, bool down) { engine_.input().push(KeyEvent{key, down}); }
    void type(const std::string& text) { engine_.input().push(TextEvent{text}); }

private:
    /// The mouse if it is free, or else a finger.
    int freePointer();

    Engine& engine_;
    std::map<std::string, PointerEvent> held_;
    int fingersUsed_ = 0;
};

}  // namespace cs::playtest
