#pragma once

#include "player.h"

namespace cs::playtest {

class Driver {
public:
    enum class Style { Off, Drift, Grip };
    Driver(Engine&, Player&) {}
    void setStyle(Style) {}
    void drive() {}
};

}  // namespace cs::playtest
