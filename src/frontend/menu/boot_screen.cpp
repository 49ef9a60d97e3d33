/*
 * Runs the first screen. Creation resolves the two legal addresses, and the start arms a timer
 * that reveals the start button and decides whether the language prompt is due. The buttons then
 * open those addresses, record the player's steps in the store, or load the menu scene.
 */
#include "frontend/menu/boot_screen.h"

#include "common/keys.h"
#include "frontend/menu/links.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/engine.h"
#include "platform/services/application.h"

namespace cs {

void dostarta::onCreate() {
    _therms = webAddress(engine(), "terms");
    _privacy = webAddress(engine(), "privacy");
}

void dostarta::onStart() {
    after("StartButton", startDelay, [this] { StartButton(); });
    Check_Language();
}

void dostarta::Check_Language() {
    _SelectLanguage->setActive(!store().has(keys::languagePromptAnswered));
}

void dostarta::_Language_Select() {
    // Check_Language tests only for the presence of this key, so the text stored makes no
    // difference to it.
    store().set(keys::languagePromptAnswered, "imba");
    _SelectLanguage->setActive(false);
}

void dostarta::StartButton() {
    _bStart->setActive(true);
    _start->interactable = true;
}

void dostarta::LoadNextScene() {
    // Locked before the load, so that a second click cannot ask for it again.
    _start->interactable = false;
    engine().scenes().load(menuSceneIndex);
}

void dostarta::_Go_Read_Therms() {
    engine().application().openUrl(_therms);
}

void dostarta::_Go_Read_Privacy() {
    engine().application().openUrl(_privacy);
}

void dostarta::_Go_Away() {
    store().set(keys::enteredOnce, "entered");
}

}  // namespace cs
