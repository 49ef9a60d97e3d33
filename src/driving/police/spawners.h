#pragma once

#include "driving/police/dispatcher.h"
#include "driving/police/player_watcher.h"

// What brings the police in.

namespace cs {

/// A trigger on the road. When the player enters it, it adds a car if the dispatcher allows one.
class SpawnerPoliceCars : public Component {
public:
    Ref<CentralDispetcher> _script;
    List<Template> _PoliceCar;  ///< One for each pursuit level.
    Ref<Object> point;
    bool m_CanSpawn = false;

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override { CanSpawnAgain(); }
    void CanSpawnAgain() { m_CanSpawn = true; }
};

/// Adds cars at a pace set by the difficulty, however many there are. On easy it adds one at once, and from
/// then on two at a time.
class Spawnpolicepoint : public Component {
public:
    Template _low_pc, _medium_pc, _high_pc;  ///< By difficulty.
    Ref<Object> _point;
    int _int = 0;  ///< Seconds between cars.

private:
    void onEnable() override;
    void onDisable() override { cancel("Spawn"); }

    void Spawn();
    void spawnLater();
};

/// Every half minute it puts a road block up if the player is near, and takes it down if not. The block is
/// its only child.
class RoadBlockCops : public PlayerWatcher {
public:
    RoadBlockCops() : PlayerWatcher(30) {}

    Template _prefab;
    int destroyDistance = 300;  ///< Metres.
    Ref<DispetcherVoice> _Voices;

private:
    void playerIsAt(int distance) override;

    void putUp();
    void NextVoice();
    void NextVoice2() { _Voices->say(RadioLine::CrewsInPlace); }
};

}  // namespace cs
