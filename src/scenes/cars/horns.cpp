/*
 * Puts a horn component on the given object and its audio source on a child, then returns the
 * component ready wired.
 */
#include "scenes/cars/horns.h"

#include "content/sounds/sounds.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float yardRange = 90;  // Metres.

}  // namespace

BeepBeepVGolove& addRandomHorn(Object& car) {
    Assets& assets = car.scene().engine().assets();
    auto& source = car.addChild("horn").add<AudioSource>();
    // Spatial and with a range, unlike the cut scene's source, which leaves both settings at their
    // defaults.
    source.spatial = true;
    source.maxDistance = yardRange;
    auto& horn = car.add<BeepBeepVGolove>();
    horn.BeepBeep1 = sound(assets, Sound::DoubleHorn);
    horn.BeepBeep2 = sound(assets, Sound::Klaxon);
    horn.src = source;
    return horn;
}

BeepBeepInCutScene& addCutSceneHorn(Object& shot) {
    auto& horn = shot.add<BeepBeepInCutScene>();
    horn._beep_beep = sound(shot.scene().engine().assets(), Sound::DoubleHorn);
    horn._beepBeep = shot.addChild("horn").add<AudioSource>();
    return horn;
}

}  // namespace cs
