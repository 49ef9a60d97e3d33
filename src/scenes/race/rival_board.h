#pragma once

#include "common/car_class.h"
#include "scenes/race/hud.h"

namespace cs {

struct RivalBoard {
    Ref<Text> name, score;
};

/// The rival's line on the score board, with who leads and by how much.
RivalBoard addRivalBoard(const Hud& hud);

struct RivalCard {
    Widget root;  ///< Starts switched off.
    Ref<Text> name;
};

/// Introduces the rival before the start.
RivalCard addRivalCard(const Hud& hud, CarClass carClass);

}  // namespace cs
