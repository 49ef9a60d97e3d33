#pragma once

#include "driving/police/radio.h"
#include "platform/scene/object.h"

namespace cs {

class Text;

/// The player's health in a chase. It never recovers, and at zero the player is arrested.
class HealthContainer : public Component {
public:
    int i = 20;  ///< The health.
    Ref<Object> _Lose;
    Ref<Text> _myDream;  ///< Shows the health.
    Ref<DispetcherVoice> _Voices;

    void TakeDamage(int o);

private:
    void onStart() override { show(); }

    void show();
    void arrest();
};

/// A trigger. Each collider with one of `_tags` costs a point when it enters, and two for every second until
/// any of them leaves.
class HealthPointsPoliceSystem : public Component {
public:
    List<std::string> _tags;
    Ref<HealthContainer> _healthConain;
    std::string TEXT_HP_TAG;  ///< Of the object that has the health.

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override;

    void hurtLater(Ref<Collider> attacker);
    void DamageTick(Ref<Collider> attacker);
};

}  // namespace cs
