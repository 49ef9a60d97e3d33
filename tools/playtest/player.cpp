/*
 * Finds widgets by name and turns gestures into events pushed to the engine's input. A named press
 * starts in centreOf(), which throws if nothing of that name can take it. hold() keeps the
 * pointer-down event in held_ under the widget's name, so that release() can lift the same
 * pointer; whoever calls press() directly keeps the event and lifts it.
 */
#include "playtest/player.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace cs::playtest {

List<Ref<Object>> Player::named(const std::string& name) const {
    return engine_.scene().findObjects([&](const Object& object) { return object.name == name; },
                                       Scene::Search::IncludeInactive);
}

Ref<Object> Player::shown(const std::string& name) const {
    for (const Ref<Object>& object : named(name)) {
        if (!object->active()) continue;
        // Only a widget can be active and yet out of sight.
        if (!engine_.ui().screenRect(*object) || engine_.ui().isShown(*object)) return object;
    }
    return {};
}

Ref<Object> Player::pressable(const std::string& name) const {
    for (const Ref<Object>& object : named(name)) {
        if (object->active() && !engine_.ui().whyNotPressable(*object)) return object;
    }
    return {};
}

Vec2 Player::centreOf(const std::string& name) const {
    if (const Ref<Object> widget = pressable(name)) return engine_.ui().screenRect(*widget)->centre();

    const List<Ref<Object>> all = named(name);
    if (all.empty()) throw Failure("there is no widget '{}'", name);
    const auto active = std::ranges::find_if(all, [](const Ref<Object>& object) { return object->active(); });
    // Several objects can share a name: the reason given is that of the first active one, or of
    // the first found if none is active.
    throw Failure("'{}' is {}", name,
                  *engine_.ui().whyNotPressable(active == all.end() ? *all[0] : **active));
}

void Player::hold(const std::string& name) {
    if (holding(name)) throw Failure("'{}' is held already", name);
    // centreOf() throws before press() pushes anything, so a failed hold leaves no pointer down.
    held_.emplace(name, press(centreOf(name)));
}

PointerEvent Player::press(Vec2 pixel) {
    const PointerEvent down{PointerEvent::Phase::Down, freePointer(), pixel};
    engine_.input().push(down);
    return down;
}

void Player::move(PointerEvent& pointer, Vec2 pixel) {
    // Written back to the caller's event because lift() ends the press at the position stored
    // there.
    pointer.position = pixel;
    engine_.input().push(PointerEvent{PointerEvent::Phase::Move, pointer.pointer, pixel});
}

void Player::lift(const PointerEvent& pointer) {
    engine_.input().push(PointerEvent{PointerEvent::Phase::Up, pointer.pointer, pointer.position});
}

int Player::freePointer() {
    // There is one mouse; whatever is held besides takes a finger.
    const bool mouseHeld = std::ranges::any_of(
        held_, [](const auto& held) { return held.second.pointer == PointerEvent::mouse; });
    // Finger numbers count up from 0 and are not reused after a release.
    return engine_.input().touchScreen() || mouseHeld ? fingersUsed_++ : PointerEvent::mouse;
}

void Player::release(const std::string& name) {
    const auto held = held_.extract(name);
    if (!held) throw Failure("'{}' is not held", name);
    lift(held.mapped());
}

}  // namespace cs::playtest
