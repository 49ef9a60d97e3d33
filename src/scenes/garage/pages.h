#pragma once

#include "scenes/menu/showroom.h"

// Each of these fills one page of the garage.

namespace cs {

void fillCarBrowser(Widget page, const Showroom& showroom);
void fillWheelBrowser(Widget page, const Showroom& showroom);
void fillClassicCars(Widget page, const Showroom& showroom);
void fillClassicWheels(Widget page, const Showroom& showroom);
void fillCarShop(Widget page, const Showroom& showroom);
void fillWheelShop(Widget page, const Showroom& showroom);
void fillUpgrades(Widget page, const Showroom& showroom);

}  // namespace cs
