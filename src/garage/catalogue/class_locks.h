#pragma once

#include "common/car_class.h"
#include "platform/scene/object.h"

namespace cs {

class Text;

/// Whenever it is enabled, hides the lock over a class if enough stock cars of the class below are owned, or
/// if the lock has been skipped. Nothing shows a lock again.
class ClassLock : public Component {
public:
    Ref<Text> _type;  ///< Shows `count`.
    int count = 0;    ///< How many of `CarOpened` are owned.
    Ref<Object> _carClassLock;
    std::string _carClassSkip;  ///< The key that skips the lock.
    /// The ownership keys that count. If the scene gives none, they come from the catalogue.
    List<std::string> CarOpened;

    const CarClass countedClass;
    const int ownedNeeded;

    /// Hides the lock if it has been skipped.
    void Check();
    /// Shows the count, and hides the lock if that is enough.
    void Result();

protected:
    ClassLock(CarClass lockedClass, int ownedNeeded);

private:
    void onCreate() override;
    void onEnable() override;
};

class LockCclass : public ClassLock {
public:
    LockCclass() : ClassLock(CarClass::C, 3) {}
};

class LockBClass : public ClassLock {
public:
    LockBClass() : ClassLock(CarClass::B, 3) {}
};

class LockAClass : public ClassLock {
public:
    LockAClass() : ClassLock(CarClass::A, 3) {}
};

class LockSClass : public ClassLock {
public:
    LockSClass() : ClassLock(CarClass::S, 2) {}
};

}  // namespace cs
