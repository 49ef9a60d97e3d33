#pragma once

#include "frontend/helpers/switches.h"
#include "frontend/menu/scene_loaders.h"
#include "garage/progression/fuel_loaders.h"
#include "scenes/race/cameras.h"
#include "scenes/race/hud.h"
#include "scenes/race/pause_menu.h"
#include "scenes/race/result_panels.h"

namespace cs {

/// Whether a drive can be started again without going through the menu: for fuel, for nothing, or not.
enum class Retries { Allowed, Free, None };

/// What every scene has in which the player drives, whatever it is driven on: the car with its cameras and
/// controls, the HUD, the pause menu and the ways out.
struct Drive {
    Scene& scene;
    PlayerCar car;
    CarCameras cameras;
    Widget screen;
    Hud hud;
    Retries retries;

    Ref<Minimap> minimap;
    /// The parent of all that can decide the run. Leaving destroys it, so nothing is paid after.
    Ref<Object> rules;
    /// Switching it on ends the player's control and takes the HUD and the pause menu away.
    Ref<Object> over;

    // Every way out goes through these.
    Ref<Object> loadingScreen;
    Ref<openScene> restart;  ///< It costs a unit of fuel.
    Ref<changescenee> toMenu;
};

/// Takes the controls away from the player for as long as it is enabled.
class HoldsCar : public LinkedSwitch {
public:
    explicit HoldsCar(Ref<PlayerController> car) : car_(car) {}

private:
    void follow(bool enabled) override {
        if (car_) car_->inControl = !enabled;
    }

    Ref<PlayerController> car_;
};

/// The scene still has to give it a minimap, and then call `addPause`.
Drive addDrive(Scene& scene, const Pose& start, Retries retries);

/// The pause menu and the ways out. They cover whatever the screen holds by then. Its last button, which
/// `quit` names, leads to the menu unless the caller wires it otherwise.
PauseMenu addPause(Drive& drive, const kit::Words& quit = "race.quit", Icon quitIcon = Icon::Home);

/// What stands for the player's car on a minimap.
Ref<Object> mapSpriteOf(const Drive& drive);

/// A result panel whose buttons lead out of the drive. See `addResultPanel` for the rest.
ResultPanel addResult(const Drive& drive, Verdict verdict, const std::vector<ResultFigure>& figures,
                      float delay = 0, const std::optional<ResultWords>& words = {});

}  // namespace cs
