#include "scenes/menu/shop_pages.h"

namespace cs {

void fillDealerPage(Widget, Widget) {}

}  // namespace cs
