#pragma once

#include "common/car_class.h"
#include "platform/scene/component.h"

namespace cs {

/// The class from which the next rival is drawn. With none stored it is D.
CarClass rivalClassOf(const Store& store);

/// The menu's choice of the rival's class.
class selectcarclass : public Component {
public:
    void select(CarClass carClass);
    void _D() { select(CarClass::D); }
    void _C() { select(CarClass::C); }
    void _B() { select(CarClass::B); }
    void _A() { select(CarClass::A); }
    void _S() { select(CarClass::S); }

    void DeleteAllClasses();
};

}  // namespace cs
