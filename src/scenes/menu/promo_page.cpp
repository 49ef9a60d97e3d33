#include "scenes/menu/shop_pages.h"

namespace cs {

void fillPromoPage(Widget, Widget) {}

}  // namespace cs
