#pragma once

#include "common/tags.h"
#include "platform/scene/object.h"

namespace cs {

/// A trigger out of bounds. It shows an object a quarter of a second after a certain car enters it.
class EliminationTrigger : public Component {
public:
    virtual void tp() = 0;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit EliminationTrigger(std::string_view colliderTag) : colliderTag_(colliderTag) {}

private:
    std::string_view colliderTag_;
};

/// Eliminates the player's car.
class teleporttorace : public EliminationTrigger {
public:
    teleporttorace() : EliminationTrigger(tags::player) {}

    Ref<Object> _Elimination;

    void tp() override { _Elimination->setActive(true); }
};

/// Eliminates the rival.
class tpenemy : public EliminationTrigger {
public:
    tpenemy() : EliminationTrigger(tags::rival) {}

    Ref<Object> _EliminationEnemy;

    void tp() override { _EliminationEnemy->setActive(true); }
};

/// Puts the player's car and the main camera back after an elimination. The car keeps its velocity.
class RepairCar : public Component {
public:
    Ref<Object> _car, _cam;                    ///< Found by `Initialize`.
    Ref<Object> _garage;                       ///< Where the car goes,
    Ref<Object> _cameraRacurs;                 ///< and the camera.
    Ref<Object> _elimination, _finish, _lose;  ///< Hidden by a repair, if they are set.

    void Initialize();
    void _Repair();

private:
    void onEnable() override;
    Ref<Object> find(std::string_view tag) const;
};

}  // namespace cs
