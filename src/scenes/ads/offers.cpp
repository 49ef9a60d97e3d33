#include "scenes/ads/offers.h"

namespace cs {

void addDriftStarsOffer(Widget, Widget) {}
void addElitePassOffer(Widget, Widget) {}
void fillFreeRewardsPage(Widget, Widget) {}
void addInterstitial(Widget) {}

}  // namespace cs
