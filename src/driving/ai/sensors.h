#pragma once

#include "driving/ai/route_driver.h"

// Small components on an AI car that tell its driver what is round it.

namespace cs {

/// The player's car, if there is one. Either way it says so in the log.
Ref<Object> findPlayerCar(const Component& seeker);

/// A feeler: the car backs up while scenery is in it, and for a second more.
class helper : public Component {
public:
    Ref<CarAIControl> carAIControl;

    void TP() { carAIControl->m_Reverse = false; }

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A feeler: the rival backs up for three seconds when it meets scenery.
class EnemyReverseChecker : public Component {
public:
    Ref<CarAIControl> _script;

    void onTriggerEnter(Collider& other) override;
};

/// Makes its car hard to push while the player's car touches it.
class CollisionResistance : public Component {
public:
    float resistanceFactor = 10;  ///< The drag meanwhile, per second.

    void onCollisionEnter(const Collision& collision) override { setDrag(collision, resistanceFactor); }
    void onCollisionExit(const Collision& collision) override { setDrag(collision, 0); }

private:
    void onCreate() override { rb = object().get<RigidBody>(); }
    void setDrag(const Collision& collision, float drag);

    Ref<RigidBody> rb;
};

/// Looks for the player's car once, two seconds after it starts, and hands it to its driver. The two target
/// finders differ only in how they hand it over.
class PlayerCarFinder : public Component {
public:
    Ref<Object> _target;

    void FindTargetObject();

private:
    void onStart() override;
    /// False if there is no driver to give the car to.
    virtual bool aimAt(const Ref<Object>& car) = 0;
};

/// Makes the player's car the target of `_script`, which drives, or not, as it did before.
class FindTarget : public PlayerCarFinder {
public:
    Ref<CarAIControl> _script;

private:
    bool aimAt(const Ref<Object>& car) override;
};

/// On the rival's collider: leads from there to its driver.
class MainEnemyScriptLinker : public Component {
public:
    Ref<CarAIControl> _link;

    void Finished() { _link->m_Finished = true; }
};

}  // namespace cs
