#include "scenes/garage/garage.h"

#include "frontend/menu/scene_loaders.h"
#include "scenes/cars/car_looks.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/showroom.h"
#include "scenes/menu/status_bar.h"

namespace cs {

void buildGarage(Scene& scene) {
    const Widget screen = addShowroom(scene, *defaultCar(scene.engine()));
    const Widget header = kit::topBar(screen);
    auto& exit = screen.add<OpenInvShop>();
    exit._index = menuSceneIndex;
    exit._lool = kit::loadingScreen(scene).root;
    kit::iconButton(header, "back", Icon::Back).shortcut(Key::Escape).onClick(exit, &OpenInvShop::_LoadScene);
    kit::label(header, "garage.title", theme::title);
    addStatusBar(screen);
}

}  // namespace cs
