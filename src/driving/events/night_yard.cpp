/*
 * Runs the night yard quest and its wiring puzzle. Each frame the controller casts a ray and sets
 * the prompt for the object it hits; the prompts' buttons call the step methods, which swap guides
 * and arrows, set flags and charge time to the clock. Fixing the wires enables the crane
 * colliders, filling needs the can, and winning needs can, filling and key. The other components
 * pick a puzzle layout, track the fixed wires, show the loss and drive the pursuer.
 */
#include "driving/events/night_yard.h"

#include <fmt/format.h>

#include "common/keys.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"

namespace cs {

namespace {

constexpr std::string_view enemyTag = "ENEMY";
constexpr int stepCost = 10;  // Seconds.
constexpr int keyCost = 30;

// The values index done_, so they must stay below its size of 7.
enum Step { Guide, FuelCan, Electricity, Wiring, Filling, TakeKey, Win };

void show(const Ref<Object>& object, bool shown = true) {
    if (object) object->setActive(shown);
}

void hide(const Ref<Object>& object) {
    show(object, false);
}

}  // namespace

void RandomSpawnItemsInEvent::onStart() {
    if (_guide_collider) _guide_collider->setEnabled(true);
    for (const Ref<Collider>& collider : craneColliders())
        if (collider) collider->setEnabled(false);
    // The upper bounds are exclusive: 0 to 3 and 0 to 2. The remainder keeps the pick inside a
    // shorter list, so panel 3 with two spots becomes 3 % 2 = 1.
    const int panel = random().integer(0, 4), can = random().integer(0, 3);
    if (!_electricity.empty()) show(_electricity[static_cast<std::size_t>(panel) % _electricity.size()]);
    if (!_fuel.empty()) show(_fuel[static_cast<std::size_t>(can) % _fuel.size()]);
    showTime();
    after("Count", 1, [this] { count(); });
}

void RandomSpawnItemsInEvent::count() {
    ++timeSinceLastIncrementInSeconds;
    showTime();
    // Tested only on a tick: a step that spends the last seconds brings the monster out at the
    // next one. The timer then stops, but the steps still work until over() holds.
    if (timeLeftInSeconds <= 0) {
        show(_hotRod);
        return;
    }
    after("Count", 1, [this] { count(); });
}

void RandomSpawnItemsInEvent::showTime() {
    // This may go below zero; only the display is clamped. With 295 seconds gone, a cost of 10
    // leaves -5 and shows 00:00, while 65 left shows 01:05.
    timeLeftInSeconds = incrementIntervalInSeconds - timeSinceLastIncrementInSeconds;
    const int shown = std::max(timeLeftInSeconds, 0);
    if (time) time->setText(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
}

void RandomSpawnItemsInEvent::spend(int seconds) {
    timeSinceLastIncrementInSeconds += seconds;
    showTime();
}

std::array<Ref<Collider>, 4> RandomSpawnItemsInEvent::craneColliders() const {
    return {_crane_collider1, _crane_collider2, _crane_collider3, _crane_collider4};
}

bool RandomSpawnItemsInEvent::over() const {
    // Reads the panel itself rather than a flag, so a loss shown by RegGhost on the same panel
    // counts too.
    return won_ || (_LosePanel && _LosePanel->activeSelf());
}

void RandomSpawnItemsInEvent::onUpdate() {
    if (over()) return;
    const Object& from = eye ? *eye : object();
    const auto hit = engine().physics().raycast(from.position(), from.rotation() * axis::forward,
                                                static_cast<float>(rayDistance));
    // A ray that hits nothing leaves the prompts as they are.
    if (hit && hit->collider) lookAt(hit->collider->object().name);
}

// A prompt whose step is done stays off, so that it cannot be pressed again.
void RandomSpawnItemsInEvent::lookAt(const std::string& name) {
    if (name == "hot-rod stock") {
        if (_isHasGotFuel && _isFuelFilled && _isKeyHasGot) show(_win);
    } else if (name == "fuel") {
        show(_button_get_fuel, !done_[FuelCan]);
    } else if (name == "Shitok") {
        show(_wires, !done_[Wiring]);
    } else if (name == "crane") {
        show(_fill_the_fuel, !done_[Filling]);
    } else if (name == "keyCAR") {
        show(_keyGet, !done_[TakeKey]);
    } else if (name == "book1") {
        show(_guide0);
    } else {
        for (const Ref<Object>* prompt :
             {&_win, &_button_get_fuel, &_wires, &_fill_the_fuel, &_keyGet, &_guide0})
            hide(*prompt);
    }
}

// Each step runs once, however often its button is pressed, and none runs once the run has ended.
#define ONCE(step)                     \
    if (over() || done_[step]) return; \
    done_[step] = true

void RandomSpawnItemsInEvent::_Get_Guide() {
    // ONCE may return early and marks the step as done, so a further condition has to be tested
    // before it, as _Win does.
    ONCE(Guide);
    show(_guideStory);
    show(_guide2);
    hide(_guide1);
    hide(_guide_arrow);
    hide(_guide0);
    if (_guide_collider) _guide_collider->setEnabled(false);
    spend(stepCost);
}

void RandomSpawnItemsInEvent::_Get_Fuel_Can() {
    ONCE(FuelCan);
    for (const Ref<Object>* shown :
         {&Handfuel, &_guide3, &_crane_arrow1, &_crane_arrow2, &_crane_arrow3, &_crane_arrow4})
        show(*shown);
    for (const Ref<Object>* hidden :
         {&_guide1, &_guide2, &_fuel_arrow1, &_fuel_arrow2, &_fuel_arrow3, &_button_get_fuel})
        hide(*hidden);
    // The can is in the hand now, not on its spot.
    for (const Ref<Object>& spot : _fuel) hide(spot);
    _isHasGotFuel = true;
    spend(stepCost);
}

void RandomSpawnItemsInEvent::_Get_Electricity() {
    // Opens the puzzle without marking a step or charging time, so it can be opened again.
    if (over()) return;
    show(_wires_task);
}

void RandomSpawnItemsInEvent::_Fix_Wires() {
    ONCE(Wiring);
    for (const Ref<Object>* shown :
         {&_guide4, &_crane_arrow11, &_crane_arrow21, &_crane_arrow31, &_crane_arrow41})
        show(*shown);
    for (const Ref<Object>* hidden : {&_guide1, &_guide2, &_guide3, &_crane_arrow1, &_crane_arrow2,
                                      &_crane_arrow3, &_crane_arrow4, &_wires_task, &_wires})
        hide(*hidden);
    for (const Ref<Collider>& collider : craneColliders())
        if (collider) collider->setEnabled(true);
    spend(stepCost);
}

void RandomSpawnItemsInEvent::_Fill_fuel() {
    // Filling needs the can in hand; pressed without it, it waits until there is one.
    if (over() || done_[Filling] || !_isHasGotFuel) return;
    done_[Filling] = true;
    show(_guide5);
    show(_key);
    for (const Ref<Object>* hidden :
         {&_guide1, &_guide2, &_guide3, &_guide4, &_crane_arrow11, &_crane_arrow21, &_crane_arrow31,
          &_crane_arrow41, &_fill_the_fuel, &Handfuel})
        hide(*hidden);
    _isFuelFilled = true;
    for (const Ref<Collider>& collider : craneColliders())
        if (collider) collider->setEnabled(false);
    spend(stepCost);
}

void RandomSpawnItemsInEvent::_Get_Key() {
    ONCE(TakeKey);
    show(_guide6);
    show(Arrow_Car);
    for (const Ref<Object>* hidden : {&_guide1, &_guide2, &_guide3, &_guide4, &_guide5, &_key, &_keyGet})
        hide(*hidden);
    _isKeyHasGot = true;
    spend(keyCost);
}

void RandomSpawnItemsInEvent::_Win() {
    if (!(_isHasGotFuel && _isFuelFilled && _isKeyHasGot)) return;
    ONCE(Win);
    won_ = true;
    show(_Dark);
    hide(_win);
    // Stops the clock, or a time-out during the one-second wait below could still bring the
    // monster out.
    cancel("Count");
    store().set(keys::nightYardWon, 1);
    after("winn", 1, [this] { engine().scenes().loadInBackground(GamePlay_2); });
}

#undef ONCE

void RandomSpawnItemsInEvent::onTriggerEnter(Collider& other) {
    // An enemy can still reach the player while the next scene is awaited, and a won run must not
    // then show a loss.
    if (other.object().tag == enemyTag && !won_) show(_LosePanel);
}

// Each enabling picks afresh among the first four layouts at most. With two in the list the index
// is 0 or 1; an empty list shows nothing.
void RandomWires::onEnable() {
    for (const Ref<Object>& layout : _types) hide(layout);
    const int count = std::min<int>(static_cast<int>(_types.size()), 4);
    if (count > 0) show(_types[static_cast<std::size_t>(random().integer(0, count))]);
}

// Each Wire holds references to the members, so writing through a copy, as check does, changes the
// component. The order sets the colour numbers: 0 yellow, 1 blue, 2 pink.
std::array<WireSettings::Wire, 3> WireSettings::wires() {
    return {Wire{_isYellowSelected, _isYellowFixed, _yellow_wire, _checkmark_yellow},
            Wire{_isBlueSelected, _isBlueFixed, _blue_wire, _checkmark_blue},
            Wire{_isPinkSelected, _isPinkFixed, _pink_wire, _checkmark_pink}};
}

void WireSettings::onStart() {
    if (_Fix) _Fix->interactable = false;
}

void WireSettings::select(int colour) {
    auto all = wires();
    for (Wire& wire : all) {
        wire.selected = false;
        hide(wire.checkmark);
    }
    Wire& chosen = all[static_cast<std::size_t>(colour)];
    chosen.selected = true;
    show(chosen.checkmark);
}

void WireSettings::check(int colour) {
    Wire wire = wires()[static_cast<std::size_t>(colour)];
    // The selection is used up here, while the fixed flag stays set, so the wires may be done in
    // any order.
    if (wire.selected) {
        show(wire.repaired);
        wire.selected = false;
        wire.fixed = true;
        show(wire.checkmark);
        updateFix();
        _PlaySFX();
    } else {
        wire.selected = false;
        show(wire.checkmark);
        updateFix();
    }
}

void WireSettings::updateFix() {
    if (_Fix) _Fix->interactable = _isYellowFixed && _isBlueFixed && _isPinkFixed;
}

void WireSettings::_Select_Yellow() {
    select(0);
}
void WireSettings::_Select_Blue() {
    select(1);
}
void WireSettings::_Select_Pink() {
    select(2);
}
void WireSettings::_Check_Yellow() {
    check(0);
}
void WireSettings::_Check_Blue() {
    check(1);
}
void WireSettings::_Check_Pink() {
    check(2);
}

void WireSettings::_PlaySFX() {
    if (_src && _clip) _src->playOneShot(_clip);
}

void RegGhost::onTriggerEnter(Collider& other) {
    if (other.object().tag == enemyTag) show(_LosePanel);
}

void LookForPlayerWatsUp::onStart() {
    if (!audioSource) audioSource = object().get<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
    if (spawnSound) audioSource->playOneShot(spawnSound);
}

void LookForPlayerWatsUp::onUpdate() {
    if (!player) return;
    // One number serves as metres to move and as turning weight, which is why the weight is
    // clamped to 1. At speed 5 and a frame of 0.02 s it is 0.1.
    const float step = deltaTime() * static_cast<float>(_speed);
    const Vec3 from = object().position(), to = player->position();
    const Vec3 gap = to - from;
    if (glm::length(gap) > 0) {
        const Quat facing = lookRotation(gap);
        object().setRotation(slerp(object().rotation(), facing, std::min(step, 1.0f)));
    }
    const float distance = glm::length(gap);
    // Landing on the target within one step prevents overshoot and a division by zero. Otherwise,
    // with step 0.1 and distance 2, the move covers 0.05 of the gap.
    object().setPosition(distance <= step ? to : from + gap * (step / distance));
}

}  // namespace cs
