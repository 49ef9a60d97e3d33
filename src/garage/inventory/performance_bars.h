#pragma once

#include "driving/vehicle/car_settings.h"
#include "garage/inventory/browsers.h"
#include "platform/core/assets.h"
#include "platform/core/color.h"

namespace cs {

class Image;

/// The speed bar and the drift bar of the car that the browser has on view.
class CarPerformanceForInventory : public Component {
public:
    static constexpr int segmentCount = 5;

    List<Color> _color;  ///< Of an empty, a half and a full segment.
    List<Ref<Image>> _images_speed, _images_drift;
    /// By model, like the browser's views. Both tuning levels share the second list.
    List<Asset<CarSettingsCreator>> _stock_performance, _tune_performance;
    Ref<EnableCarForView> _script;
    int _selectedCar = 0, _selectedTune = 0, _carSpeed = 0, _carDrift = 0;  ///< As last shown.

    void Check_car_performance();

private:
    void onStart() override { Check_car_performance(); }
    void paint(const List<Ref<Image>>& segments, int halves);
};

}  // namespace cs
