/*
 * Keeps the proceed button off until a map is chosen, then loads that map's scene after a delay.
 */
#include "multiplayer/room/map_picker.h"

#include "platform/engine.h"

namespace cs {

void SceneMultiplayerManagement::onStart() {
    _create->interactable = false;
}

void SceneMultiplayerManagement::SelectThis(int id) {
    selectedSceneIndex = id;
    if (!_create->interactable) _create->interactable = true;
}

void SceneMultiplayerLoader::_LoadScene() {
    // Copied now, so a choice made during the delay does not change what loads.
    _index = _manager->selectedSceneIndex;
    after("LoadNextScene", static_cast<float>(_seconds), [this] { LoadNextScene(); });
}

void SceneMultiplayerLoader::LoadNextScene() {
    engine().scenes().loadInBackground(_index);
}

}  // namespace cs
