#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The dialog before a duel: the rival's class, with the class locks. It is called "rival-choice".
struct RivalChoice {
    Widget root;   ///< Starts switched off.
    Widget start;  ///< The button that goes on to the duel.
};

RivalChoice addRivalChoice(Widget screen);

/// A line of a table that tells the class of the next rival.
void addRivalClassFact(Widget table);

}  // namespace cs
