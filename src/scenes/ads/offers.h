#pragma once

#include "common/car_class.h"
#include "scenes/kit/widget.h"

namespace cs {

class ClassLock;

// The offers of a reward for watching an advertisement, each a card of its own in `parent`, and the menu's
// interstitial. Messages go on `dialogs`.

/// Two drift stars, once the cooldown has run.
void addDriftStarsOffer(Widget parent, Widget dialogs);
/// The elite pass, after enough advertisements.
void addElitePassOffer(Widget parent, Widget dialogs);
/// The shop's page of free cash and reputation.
void fillFreeRewardsPage(Widget page, Widget dialogs);
/// The advertisement that comes after every few returns to the menu.
void addInterstitial(Widget dialogs);

// The offers inside panels that are about something else, each on one line of `parent`.

/// A full tank, in the fuel panel. `units` is its figure of the fuel.
void addFuelOffer(Widget parent, Text& units);
/// Cash, in free roam.
void addFreeRoamOffer(Widget parent);
/// The skip of the lock of `carClass`, on the lock itself.
void addClassSkip(Widget parent, ClassLock& lock, CarClass carClass);

}  // namespace cs
