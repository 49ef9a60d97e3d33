/*
 * Records the choice in the store and then redraws from it, so that exactly one of the two
 * pictures is active.
 */
#include "frontend/settings/interface.h"

namespace cs {

void CheckmarkPPSettings::_Custom() {
    store().setInt(key_code, 1);
    show();
}

void CheckmarkPPSettings::_Standart() {
    store().erase(key_code);
    show();
}

void CheckmarkPPSettings::show() {
    const bool custom = store().has(key_code);
    Custom->setActive(custom);
    Standart->setActive(!custom);
}

}  // namespace cs
