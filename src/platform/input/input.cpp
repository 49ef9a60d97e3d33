/*
 * Queues events as they are pushed and turns them, once a frame, into key states and edges. Each
 * change of a key is recorded twice, for the frame and for the physics steps, and the clock
 * decides which record a query reads.
 */
#include "platform/input/input.h"

#include <cctype>

#include "platform/core/clock.h"

namespace cs {

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"space", Key::Space},   {"enter", Key::Enter}, {"return", Key::Enter},
        {"escape", Key::Escape}, {"tab", Key::Tab},     {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},
        {"end", Key::End},       {"shift", Key::Shift}, {"control", Key::Control},
        {"ctrl", Key::Control},  {"f3", Key::F3}};

    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Relies on the letters coming first in `Key`, in alphabetical order: 'w' - 'a' is 22, the
    // value of `Key::W`.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    for (const auto& [keyName, key] : names) {
        if (keyName == lower) return key;
    }
    return std::nullopt;
}

void Input::push(const InputEvent& event) {
    queued_.push_back(event);
}

bool Input::held(Key key) const {
    // While the game is paused, taps pile up unseen by any step. One step's worth of them does no harm.
    return down_[index(key)] || pressed(key);
}

void Input::setTyping(bool typing) {
    typing_ = typing;
    if (!typing) return;
    // Goes through `setKey` so that keys held when typing starts also report a release.
    for (std::size_t key = 0; key < down_.size(); ++key) setKey(key, false);
}

void Input::beginFrame() {
    // Events pushed from here on wait for the next frame.
    events_.swap(queued_);
    queued_.clear();
    frameEdges_ = {};
    // Returns after the swap, so a text field still gets its events while the keys stay up.
    if (typing_) return;
    for (const InputEvent& event : events_) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) setKey(index(key->key), key->down);
    }
}

const Input::Edges& Input::edges() const {
    return clock_.inStep() ? stepEdges_ : frameEdges_;
}

void Input::setKey(std::size_t key, bool down) {
    // A repeated `down` from a held key ends here and makes no second press.
    if (down_[key] == down) return;
    down_[key] = down;
    // The step's edges outlive the frame: a tap in a frame without a step waits for the next one.
    // A tap within one frame sets both pressed and released.
    for (Edges* edges : {&frameEdges_, &stepEdges_}) (down ? edges->pressed : edges->released).set(key);
}

}  // namespace cs
