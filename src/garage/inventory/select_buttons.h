#pragma once

#include "platform/scene/object.h"

namespace cs {

class Button;

/// A button that selects something, and is locked while that is not owned. It looks whenever it is enabled.
class SelectButton : public Component {
public:
    Template _msg;  ///< Optional: spawned after selecting.
    Ref<Button> _b;
    Ref<Object> _L;  ///< The lock marker.

    /// Looks again.
    void refresh();

protected:
    void announce();

private:
    void onEnable() override { refresh(); }
    /// Empty for something that is owned from the start.
    virtual const std::string& ownershipKey() const = 0;
};

class SelectThisCar : public SelectButton {
public:
    std::string Car_Key;       ///< The selection key.
    std::string Car_Lock_Key;  ///< The ownership key.

    void _Select_This_Car();

private:
    const std::string& ownershipKey() const override { return Car_Lock_Key; }
};

class SelectThisWheel : public SelectButton {
public:
    std::string Wheel_Key;        ///< The selection key.
    std::string Wheels_Lock_Key;  ///< The ownership key.

    /// Selects the wheel set.
    void _Select_This_Car();

private:
    const std::string& ownershipKey() const override { return Wheels_Lock_Key; }
};

}  // namespace cs
