#pragma once

#include "platform/ui/button.h"

// Keeps a button locked while some object is shown, and for two seconds after it is hidden.

namespace cs {

/// The button's half of the lock.
class MeepoOpyatShalitVDote : public Component {
public:
    Ref<Button> _b;

    /// Starts the wait that unlocks the button.
    void StartInvokerJokes();
    /// Calls that wait off.
    void StopInvokerJokes() { cancel("ActiveMegaMeepo"); }
    void ActiveMegaMeepo() { _b->interactable = true; }

private:
    void onEnable() override { _b->interactable = false; }
};

/// The watched object's half of the lock.
class InvokerOpyatShalitVDote : public Component {
public:
    Ref<MeepoOpyatShalitVDote> _script;

private:
    void onEnable() override { _script->StopInvokerJokes(); }
    void onDisable() override { _script->StartInvokerJokes(); }
};

}  // namespace cs
