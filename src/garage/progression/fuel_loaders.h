#pragma once

#include "platform/scene/object.h"

// The ways into a scene that cost a unit of fuel, and the free one. `_index` is a build index, and `_lool`
// the loading screen. That covers the button, so that no second press gets through.

namespace cs {

class Text;

/// A loader that takes fuel, and counts it for the ten-fuel task.
class FuelChargedLoader : public Component {
public:
    int _fuel = 0;
    int fuel_spent = 0;  ///< Units since the task's condition was last met.

protected:
    /// Takes and counts a unit. Returns whether there was one.
    [[nodiscard]] bool payFare();
    /// Raises the task's flag if ten units have been spent, and then starts the count again.
    void checkFuelTask();
};

/// Loads at once.
class openScene : public FuelChargedLoader {
public:
    int _index = 0;
    Ref<Object> _lool;
    Ref<Object> _NoFuelPanel;  ///< Optional.

    void _LoadScene();

private:
    void onStart() override { checkFuelTask(); }
};

/// Shows its loading screen for a second first.
class OpenSceneFromAnother : public FuelChargedLoader {
public:
    int _index = 0;
    Ref<Object> _lool;
    Ref<Text> fuel;  ///< Shows the units held.
    Template _NoFuelMessage;

    void _LoadScene();
    void LoadNextScene();

private:
    void onEnable() override;
};

/// Draws one of its scenes and loads it at once.
class OpenRandomScene : public FuelChargedLoader {
public:
    List<int> _index;
    List<Ref<Object>> _lool;  ///< One for each scene.
    bool _useF = false;       ///< Whether it takes fuel.
    Ref<Object> _NoFuelPanel;
    int _random = 0;  ///< The position drawn.

    void _LoadScene();

private:
    void onStart() override { checkFuelTask(); }
};

class OpenSceneWithoutFuel : public Component {
public:
    int _index = 0;
    int _sec = 1;  ///< Seconds that the loading screen shows first.
    Ref<Object> _lool;

    void _LoadScene();
    void LoadNextScene();
};

}  // namespace cs
