/*
 * Adds police cars and road blocks to the scene from three independent components, with named
 * timers pacing them. The road trigger and the road block consult the scene around them, while the
 * timed spawner only follows the stored difficulty.
 */
#include "driving/police/spawners.h"

#include "common/difficulty.h"
#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

// Seconds.
constexpr float triggerCooldown = 7;
constexpr float replyTime = 2;

struct Pace {
    int cooldown;  ///< Seconds.
    Template Spawnpolicepoint::*car;
};

// Returns which member holds the car, not the car itself, so one static table serves every
// instance. Without a stored difficulty the easy row applies.
const Pace& paceIn(const Store& store) {
    static constexpr Pace byDifficulty[] = {{25, &Spawnpolicepoint::_low_pc},
                                            {20, &Spawnpolicepoint::_medium_pc},
                                            {15, &Spawnpolicepoint::_high_pc}};
    return byDifficulty[static_cast<int>(storedDifficulty(store).value_or(Difficulty::Easy))];
}

}  // namespace

void SpawnerPoliceCars::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::playerChasing || !m_CanSpawn) return;
    m_CanSpawn = false;
    after("CanSpawnAgain", triggerCooldown, [this] { CanSpawnAgain(); });
    // Level 1 takes entry 0, so the level must lie between 1 and the list's length. A refusal by
    // the dispatcher still uses up the cooldown.
    if (_script->_canSpawn) scene().instantiate(_PoliceCar[_script->pursuitLevel - 1], point->pose());
}

void Spawnpolicepoint::onEnable() {
    _int = paceIn(store()).cooldown;
    if (difficultyOf(store()) == Difficulty::Easy) Spawn();
    spawnLater();
}

void Spawnpolicepoint::Spawn() {
    // The car follows the difficulty stored now, whereas `_int` keeps the pace read on enabling.
    scene().instantiate(this->*paceIn(store()).car, _point->pose());
    spawnLater();
}

void Spawnpolicepoint::spawnLater() {
    after("Spawn", static_cast<float>(_int), [this] { Spawn(); });
}

void RoadBlockCops::playerIsAt(int distance) {
    if (distance >= destroyDistance) {
        for (Object* block : object().children()) block->destroy();
    } else if (!_prefab) {
        log().error("Prefab не назначен!");
    } else if (object().children().empty()) {
        // Needs the block to be a child of this object, or another would be stacked on it at the
        // next call.
        putUp();
    }
}

void RoadBlockCops::putUp() {
    scene().instantiate(_prefab, {}, &object());
    _Voices->say(RadioLine::NeedRoadBlock);
    after("NextVoice", replyTime, [this] { NextVoice(); });
}

void RoadBlockCops::NextVoice() {
    _Voices->say(RadioLine::RoadBlocked);
    after("NextVoice2", replyTime, [this] { NextVoice2(); });
}

}  // namespace cs
