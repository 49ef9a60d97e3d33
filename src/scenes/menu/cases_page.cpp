#include "scenes/menu/shop_pages.h"

namespace cs {

void fillCasesPage(Widget, Widget) {}

}  // namespace cs
