/*
 * Reads the browser's current indexes, looks up that car's settings and paints speed and drift as
 * bars of five segments.
 */
#include "garage/inventory/performance_bars.h"

#include "common/bands.h"
#include "platform/ui/image.h"

namespace cs {

namespace {

// A bar's length is counted in half segments.

constexpr Band<int> speedHalves[] = {{166, 10}, {156, 9}, {141, 8}, {131, 7},   {121, 6},
                                     {106, 5},  {96, 4},  {81, 3},  {lowest, 2}};

// Values outside 2 to 10 give 1, so a drift of 11 is not treated as 10.
int driftHalves(int drift) {
    return drift >= 2 && drift <= 10 ? drift : 1;
}

}  // namespace

void CarPerformanceForInventory::Check_car_performance() {
    _selectedCar = _script->_carSelected;
    _selectedTune = _script->_tuneSelected;
    const CarSettingsCreator& settings =
        *(_selectedTune == 0 ? _stock_performance : _tune_performance)[_selectedCar];
    _carDrift = settings._drift_value;
    _carSpeed = settings._max_speed;
    paint(_images_speed, pick(speedHalves, _carSpeed));
    paint(_images_drift, driftHalves(_carDrift));
    log().info("Car info showed");
}

void CarPerformanceForInventory::paint(const List<Ref<Image>>& segments, int halves) {
    // Each segment takes up to two halves: 5 halves give the colours 2, 2, 1, 0, 0.
    for (int i = 0; i < segmentCount; ++i) segments[i]->color = _color[std::clamp(halves - 2 * i, 0, 2)];
}

}  // namespace cs
