#pragma once

#include "common/keys.h"
#include "platform/scene/object.h"

namespace cs {

/// The minimap's switch. It is the hiding that `_On` switches on, from the next scene.
class minmaplolpelvane : public Component {
public:
    Ref<Object> _minimap;  ///< Empty in a scene that only has the switch.
    std::string name{keys::minimapOff.name};

    void _On() { store().setString(name, "hidden"); }
    void _Off() { store().erase(name); }

private:
    void onStart() override {
        if (_minimap) _minimap->setActive(!store().has(name));
    }
};

/// A setting with two states, and a picture for each. The custom state is the presence of a key.
class CheckmarkPPSettings : public Component {
public:
    Ref<Object> Standart;
    Ref<Object> Custom;
    std::string key_code = "setting_example_key";

    void _Custom();
    void _Standart();

private:
    void onStart() override { show(); }
    void show();
};

}  // namespace cs
