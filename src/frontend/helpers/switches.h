#pragma once

#include "platform/scene/object.h"

// Components that switch other objects on and off, so that one panel can set a whole chain going.

namespace cs {

/// Switches every one of `objects` that is still there, in their order.
void setAllActive(const List<Ref<Object>>& objects, bool active);

/// Switches `_prfb` on when the scene starts, if it is set.
class HZMAYBEFIX : public Component {
public:
    Ref<Object> _prfb;

private:
    void onStart() override;
};

/// Switches `_other` on whenever it is enabled.
class PhantomLancer : public Component {
public:
    Ref<Object> _other;

private:
    void onEnable() override { _other->setActive(true); }
};

/// Switches `_create` on whenever it is enabled.
class autocreating : public Component {
public:
    Ref<Object> _create;

private:
    void onEnable() override { _create->setActive(true); }
};

/// Switches `_obj` off whenever it is enabled.
class AutoOff : public Component {
public:
    Ref<Object> _obj;

private:
    void onEnable() override { _obj->setActive(false); }
};

/// Switches `_smth` and then `_own` off whenever it is enabled.
class onenableoffsmth : public Component {
public:
    Ref<Object> _smth;
    Ref<Object> _own;

private:
    void onEnable() override;
};

/// Lets buttons switch `_obj` on and off.
class onoffgenius : public Component {
public:
    Ref<Object> _obj;

    void _On() { _obj->setActive(true); }
    void _Off() { _obj->setActive(false); }
};

/// Switches other objects whenever it is enabled, and back whenever it is disabled.
class LinkedSwitch : public Component {
private:
    virtual void follow(bool enabled) = 0;

    void onEnable() final { follow(true); }
    void onDisable() final { follow(false); }
};

/// Keeps `_obj` on for as long as it is enabled.
class yesornoactivescrpt : public LinkedSwitch {
public:
    Ref<Object> _obj;

private:
    void follow(bool enabled) override { _obj->setActive(enabled); }
};

/// Keeps a car's photo and its button on for as long as it is enabled.
class OnEnableAndDisable : public LinkedSwitch {
public:
    Ref<Object> _photo;
    Ref<Object> _button;

private:
    void onStart() override;
    void follow(bool enabled) override;
};

/// Switches a list of objects, in its order.
class ListSwitch : public LinkedSwitch {
public:
    List<Ref<Object>> _invoker;

protected:
    void switchAll(bool active);
};

/// Keeps the objects of `_invoker` on for as long as it is enabled.
class InvokerDotaTwo : public ListSwitch {
    void follow(bool enabled) override { switchAll(enabled); }
};

/// Keeps the objects of `_invoker` off for as long as it is enabled.
class QuarrelbyNeDota : public ListSwitch {
    void follow(bool enabled) override { switchAll(!enabled); }
};

}  // namespace cs
