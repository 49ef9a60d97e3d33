#pragma once

#include "platform/ui/button.h"

namespace cs {

/// The map picker of the rooms: remembers the map chosen, and lets the proceed button go once there is one.
class SceneMultiplayerManagement : public Component {
public:
    int selectedSceneIndex = 0;  ///< The build index of the chosen map's scene.
    Ref<Button> _create;         ///< The proceed button.

    void SelectThis(int id);

private:
    void onStart() override;
};

/// Loads the chosen map's scene, a moment after the proceed button is pressed.
class SceneMultiplayerLoader : public Component {
public:
    int _seconds = 1;
    Ref<SceneMultiplayerManagement> _manager;
    int _index = 0;  ///< Copied from the manager when the load is asked for.

    void _LoadScene();
    void LoadNextScene();
};

}  // namespace cs
