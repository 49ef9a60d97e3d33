#pragma once

#include "platform/ui/event_trigger.h"

namespace cs::MyEventTriggerAddListeners {

struct EventTriggerExtensions {
    /// Has `action` run on each such event, after whatever listens already. Does nothing without a trigger.
    /// The entry is never removed, so an `action` that may outlive its component has to hold a `Ref` to it.
    static void AddEventTriggerListener(Ref<EventTrigger> trigger, PointerEventKind eventType,
                                        std::function<void(const PointerEventData&)> action) {
        if (trigger) trigger->addEntry(eventType).add(*trigger, std::move(action));
    }
};

}  // namespace cs::MyEventTriggerAddListeners
