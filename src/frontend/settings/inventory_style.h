#pragma once

#include "common/keys.h"
#include "platform/scene/object.h"

namespace cs {

/// The settings switch between the classic inventory screens and the browser.
class ClassicInvAndShop : public Component {
public:
    void _Enable_Classic() { store().set(keys::classicInventory, "true"); }
    void _Disable_Classic() { store().erase(keys::classicInventory); }
};

/// Whenever it is enabled, offers the way into the chosen kind of inventory and hides the other.
class ClassicInvAndShopButtons : public Component {
public:
    Ref<Object> _Classic, _New;

private:
    void onEnable() override {
        const bool classic = store().has(keys::classicInventory);
        _Classic->setActive(classic);
        _New->setActive(!classic);
    }
};

}  // namespace cs
