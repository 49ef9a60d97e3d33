#pragma once

#include "platform/scene/object.h"

namespace cs {

inline constexpr int menuSceneIndex = 1;

/// A way out of a level: shows a loading panel, and two seconds later loads the menu or another scene.
class changescenee : public Component {
public:
    int _scene_menu = menuSceneIndex;
    Ref<Object> _menu_pan;  ///< The loading panel.

    void _Menu();
    void menuu();
};

/// Loads a scene a second after each time it is enabled.
class ChangeSceneOnEnableLol : public Component {
public:
    int Gyrocopter = 0;  ///< The build index.

    void ONONON();

private:
    void onEnable() override;
};

/// A zone that loads a scene when the player's car enters it.
class ChangeTrigger : public Component {
public:
    int _index = 0;

    void onTriggerEnter(Collider& other) override;
};

/// A way into a level: shows a loading object, and a second later loads the scene.
class OpenInvShop : public Component {
public:
    int _index = 0;
    static constexpr int _sec = 1;
    Ref<Object> _lool;  ///< The loading object.

    void _LoadScene();
    void _fin();
};

}  // namespace cs
