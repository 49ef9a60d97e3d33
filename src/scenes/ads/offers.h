#pragma once

#include "scenes/kit/widget.h"

namespace cs {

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

}  // namespace cs
