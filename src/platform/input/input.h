#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace cs {

class Clock;

/// A key by its place on the keyboard, so W, A, S and D stay put under any layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
    F3,
    count
};
// clang-format on

/// The key called `name` ("w", "Space", "escape"), in any case.
std::optional<Key> keyNamed(std::string_view name);

/// A key went down or up. A held key repeats its `down`.
struct KeyEvent {
    Key key;
    bool down;
};

/// The mouse or one finger.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int mouse = -1;

    Phase phase;
    int pointer;    ///< `mouse`, or a number that a finger keeps while it is down.
    Vec2 position;  ///< Pixels from the top left corner.
};

struct ScrollEvent {
    Vec2 notches;  ///< Positive y is the wheel turned away from the player.
    Vec2 position;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

using InputEvent = std::variant<KeyEvent, PointerEvent, ScrollEvent, TextEvent>;

/// What the player does. A window, a script or a test pushes events; the next frame sees them.
class Input {
public:
    explicit Input(const Clock& clock) : clock_(clock) {}

    void push(const InputEvent& event);
    /// This frame's events, in order.
    const std::vector<InputEvent>& events() const { return events_; }

    // A frame sees each edge once, and so does one physics step, however frames and steps interleave.
    /// A tap shorter than a frame or a step still counts as held for one.
    bool held(Key key) const;
    bool pressed(Key key) const { return edges().pressed[index(key)]; }
    bool released(Key key) const { return edges().released[index(key)]; }

    /// While a text field has the keyboard, keys read as up. They still appear in `events`.
    void setTyping(bool typing);
    bool typing() const { return typing_; }

    /// Whether the player drives by on-screen buttons.
    bool touchScreen() const { return touchScreen_; }
    void setTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }

private:
    friend class Engine;

    using Keys = std::bitset<static_cast<std::size_t>(Key::count)>;
    struct Edges {
        Keys pressed;
        Keys released;
    };

    void beginFrame();
    void endStep() { stepEdges_ = {}; }

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    const Edges& edges() const;
    void setKey(std::size_t key, bool down);

    const Clock& clock_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    Keys down_;
    Edges frameEdges_;
    Edges stepEdges_;
    bool typing_ = false;
    bool touchScreen_ = false;
};

}  // namespace cs
