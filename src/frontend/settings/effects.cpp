/*
 * Switches visual effects and keeps the choices in the store as keys that are present or absent,
 * whatever their value. The post-processing switches act at once and restore their state when the
 * scene begins, while the switch for the car's effects only writes its key.
 */
#include "frontend/settings/effects.h"

#include "common/keys.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"

namespace cs {

void PostProcessingActivation::_Activate() {
    store().set(keys::gradingOn, "nyx");
    _PostProcessVolume->setActive(true);
}

void PostProcessingActivation::_Deactivate() {
    store().erase(keys::gradingOn);
    _PostProcessVolume->setActive(false);
}

void PostProcessingActivation::onCreate() {
    // Either call repeats the write to the store, which leaves the key as present or as absent as
    // it was.
    store().has(keys::gradingOn) ? _Activate() : _Deactivate();
}

void PPonoffgenius::_ON() {
    store().set(keys::lensEffectsOn, "enabled");
    apply();
    log().info("ON");
}

void PPonoffgenius::_OFF() {
    store().erase(keys::lensEffectsOn);
    apply();
    log().info("OFF");
}

void PPonoffgenius::apply() {
    // Read from the store, so _ON and _OFF must change the key before they call this.
    const bool on = store().has(keys::lensEffectsOn);
    _script_1->setEnabled(on);
    _script_2->setEnabled(on);
    log().write(LogLevel::Info, on ? "ON" : "OFF");
}

void PostProcessingActiveInactiveLayer::onStart() {
    for (const Ref<Camera>& camera : scene().findAll<Camera>()) {
        // Only cameras enabled at this moment are changed, so one switched on later keeps its own
        // setting.
        if (camera->enabled()) camera->postProcessing = false;
    }
}

void Useeffectsplz::_Enable() {
    // The key records the off state, so a player who has never touched the switch has no such key.
    store().erase(keys::effectsOff);
}

void Useeffectsplz::_Disable() {
    store().setInt(keys::effectsOff.name, 1);
}

void AffectOnYourDevice::onEnable() {
    const bool on = store().has(keys::effectsOn);
    if (!on) _particleSystem->setActive(false);
    // _particles may be left empty, but _particleSystem must be set whenever the effects are off.
    if (_particles) on ? _particles->play() : _particles->stop();
}

}  // namespace cs
