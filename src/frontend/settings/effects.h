#pragma once

#include "platform/scene/component.h"

namespace cs {

class ParticleSystem;

/// Marks a car whose graphics are the local player's.
class graphics : public Component {};

/// The switch of the post-processing volume.
class PostProcessingActivation : public Component {
public:
    Ref<Object> _PostProcessVolume;

    void _Activate();
    void _Deactivate();

private:
    void onCreate() override;
};

/// The switch of two more post-processing effects.
class PPonoffgenius : public Component {
public:
    Ref<Component> _script_1;
    Ref<Component> _script_2;

    void _ON();
    void _OFF();

private:
    void onStart() override { apply(); }
    void apply();
};

/// Keeps post-processing from the cameras that are on at the start, whatever the settings say.
class PostProcessingActiveInactiveLayer : public Component {
    void onStart() override;
};

/// The switch of the player's car's effects. A car reads it when it starts.
class Useeffectsplz : public Component {
public:
    void _Enable();
    void _Disable();
};

/// Lets particles play only while the effects are on.
class AffectOnYourDevice : public Component {
public:
    Ref<Object> _particleSystem;
    Ref<ParticleSystem> _particles;

private:
    void onEnable() override;
};

}  // namespace cs
