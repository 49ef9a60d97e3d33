#include "platform/ui/event_trigger.h"

namespace cs {

void EventTrigger::onPointer(PointerEventKind kind, const PointerEventData& data) {
    // By index, because a callback may add entries.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].kind == kind) entries[i].callback(data);
    }
}

bool EventTrigger::takesDrag(Vec2) const {
    return std::ranges::count(entries, PointerEventKind::Drag, &Entry::kind) > 0;
}

}  // namespace cs
