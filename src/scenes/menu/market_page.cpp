#include "scenes/menu/shop_pages.h"

namespace cs {

void fillMarketPage(Widget, Widget) {}

}  // namespace cs
