#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The shop: the dealer, the reputation market, the cases, promo codes and free rewards, a tab each.
void fillShopPanel(Widget content, Widget dialogs);

}  // namespace cs
