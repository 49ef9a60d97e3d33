/*
 * Keeps the sound and music switches in the store as keys whose mere presence means off, so a
 * store without them leaves both on. The listeners are collected once, at start, and the later
 * switches act on that same list.
 */
#include "frontend/settings/sound.h"

#include "common/keys.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

void sounds::_On() {
    store().erase(keys::soundOff);
    if (_soundListener.empty()) return;
    enableListeners(true);
    log().info("Enabled audio l");
}

void sounds::_Off() {
    store().setInt(keys::soundOff.name, 1);
    enableListeners(false);
    log().info("Disabled audio l");
}

void sounds::_OnM() {
    store().erase(keys::musicOff);
    if (_musicPRFB) _musicPRFB->setActive(true);
}

void sounds::_OffM() {
    store().setInt(keys::musicOff.name, 1);
    if (_musicPRFB) _musicPRFB->destroy();
}

void sounds::onStart() {
    _soundListener = scene().findAll<AudioListener>(Scene::Search::IncludeInactive);
    if (store().has(keys::soundOff)) {
        // Only the menu has the switch. Elsewhere a change of view would bring a listener back.
        if (engine().scenes().currentName() != "menu") {
            for (const Ref<AudioListener>& listener : _soundListener) listener->destroy();
        }
        enableListeners(false);
    }
    if (store().has(keys::musicOff) && _musicPRFB) _musicPRFB->destroy();
}

void sounds::enableListeners(bool enabled) {
    for (const Ref<AudioListener>& listener : _soundListener) {
        // The list keeps its entries for listeners that onStart destroyed, so each is tested
        // before use.
        if (listener) listener->setEnabled(enabled);
    }
}

void buttons::_Play() {
    // The key is read at each click, so a switch counts from the next click on.
    if (!store().has(keys::soundOff)) _src->playOneShot(_audio);
}

}  // namespace cs
