/*
 * Loads scenes in answer to a button, to being enabled or to a car entering a zone. The button
 * loaders show their panel first and load from a timer, which gives the panel time to be seen.
 */
#include "frontend/menu/scene_loaders.h"

#include "common/tags.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float loadingPanelTime = 2;  // s
constexpr float enabledLoadDelay = 1;  // s

}  // namespace

void changescenee::_Menu() {
    _menu_pan->setActive(true);
    after("menuu", loadingPanelTime, [this] { menuu(); });
}

void changescenee::menuu() {
    engine().scenes().loadInBackground(_scene_menu);
}

void ChangeSceneOnEnableLol::onEnable() {
    after("ONONON", enabledLoadDelay, [this] { ONONON(); });
}

void ChangeSceneOnEnableLol::ONONON() {
    engine().scenes().loadInBackground(Gyrocopter);
}

void ChangeTrigger::onTriggerEnter(Collider& other) {
    // Traffic and other bodies enter the zone without effect, because only the player's tag
    // counts.
    if (other.object().tag == tags::player) engine().scenes().loadInBackground(_index);
}

void OpenInvShop::_LoadScene() {
    _lool->setActive(true);
    after("_fin", _sec, [this] { _fin(); });
}

void OpenInvShop::_fin() {
    // This one uses the plain load, where the other loaders here load in the background.
    engine().scenes().load(_index);
}

}  // namespace cs
