/*
 * Turns keys, mouse and touch into walking in first person. Each frame the pointer events are read
 * first and change the yaw, pitch and stick; then the keys are added, and the result is written as
 * a pose to the object and a pitch to the head. A press claims a pointer for looking or for
 * walking until it is released, so two fingers can do both at once.
 */
#include "scenes/quest/walker.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace cs {

namespace {

// Must match the initial value of looking_ and walking_ in the header, or the first press would
// find both taken.
constexpr int nobody = -2;
constexpr float stickShare = 0.4f;   // Of the screen's width, from the left, that the touch stick takes.
constexpr float stickReach = 0.11f;  // Of the screen's height: the thumb's travel for a full push.
constexpr float pitchLimit = 60;     // Degrees.

float axisOf(const Input& input, Key plus, Key minus) {
    return (input.held(plus) ? 1.0f : 0.0f) - (input.held(minus) ? 1.0f : 0.0f);
}

}  // namespace

void Walker::onStart() {
    const Vec3 facing = object().rotation() * axis::forward;
    yaw = glm::degrees(std::atan2(facing.x, facing.z));
}

void Walker::readPointers(bool moving) {
    const bool touch = input().touchScreen();
    const Vec2 screen(engine().screenSize());
    const float stickEdge = stickShare * screen.x;
    // At a height of 1080, a drag of 540 pixels turns the head by 90 degrees. The floor of 1
    // avoids dividing by zero.
    const float degreesPerPixel = lookRate / std::max(screen.y, 1.0f);
    for (const InputEvent& event : input().events()) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if (!pointer) continue;
        using Phase = PointerEvent::Phase;
        if (pointer->phase == Phase::Down) {
            // A blocked press claims nothing, so its later moves are ignored too.
            if (engine().ui().blockerAt(pointer->position)) continue;
            if (touch && pointer->position.x < stickEdge && walking_ == nobody) {
                walking_ = pointer->pointer;
                stickCentre_ = pointer->position;
            } else if (looking_ == nobody) {
                looking_ = pointer->pointer;
                last_ = pointer->position;
            }
        } else if (pointer->phase == Phase::Move) {
            if (pointer->pointer == looking_) {
                // last_ advances even while halted, so the view does not jump when the panel
                // closes.
                const Vec2 moved = (pointer->position - std::exchange(last_, pointer->position)) *
                                   (moving ? degreesPerPixel : 0.0f);
                yaw += moved.x;
                pitch = std::clamp(pitch + moved.y, -pitchLimit, pitchLimit);
            } else if (pointer->pointer == walking_) {
                // At a height of 1000 a full push is 110 pixels. Screen y grows downwards, hence
                // the minus below.
                const Vec2 push = (pointer->position - stickCentre_) / (stickReach * screen.y);
                stick = {std::clamp(push.x, -1.0f, 1.0f), std::clamp(-push.y, -1.0f, 1.0f)};
            }
        } else {
            if (pointer->pointer == looking_) looking_ = nobody;
            if (pointer->pointer == walking_) {
                walking_ = nobody;
                stick = {};
            }
        }
    }
}

void Walker::onUpdate() {
    const bool halted = std::ranges::any_of(
        haltWhileShown, [](const Ref<Object>& panel) { return panel && panel->activeSelf(); });
    // Runs even when halted, or a finger lifted under a panel would keep its claim.
    readPointers(!halted);
    if (halted) return;
    const Input& keys = input();
    const float seconds = deltaTime();
    yaw += turnRate * seconds * axisOf(keys, Key::Right, Key::Left);
    Vec2 walk{axisOf(keys, Key::D, Key::A), axisOf(keys, Key::W, Key::S) + axisOf(keys, Key::Up, Key::Down)};
    walk += stick;
    // W with D has length 1.41 and is cut to 1, while a half push of the stick stays half.
    if (glm::length(walk) > 1) walk = glm::normalize(walk);

    const Quat facing = euler(0, yaw, 0);
    Vec3 place = object().position() + facing * Vec3(walk.x, 0, walk.y) * (speed * seconds);
    place.x = std::clamp(place.x, boundsLow.x, boundsHigh.x);
    place.z = std::clamp(place.z, boundsLow.y, boundsHigh.y);
    object().setPose({place, facing});
    if (head) head->setLocalPose({head->localPose().position, euler(pitch, 0, 0)});
}

}  // namespace cs
