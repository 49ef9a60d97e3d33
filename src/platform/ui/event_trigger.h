#pragma once

#include <deque>

#include "platform/ui/control.h"

namespace cs {

/// Passes the pointer events on its object to whoever listens. It shows no state by itself.
///
///     trigger.addEntry(PointerEventKind::Down).bind(pedal, &Pedal::press);
class EventTrigger : public Control {
public:
    struct Entry {
        PointerEventKind kind;
        Event<const PointerEventData&> callback;
    };

    std::deque<Entry> entries;  ///< Called in order.

    /// Appends an entry and returns its callback.
    Event<const PointerEventData&>& addEntry(PointerEventKind kind) {
        return entries.emplace_back(Entry{kind}).callback;
    }

    Shade shade() const override { return {}; }

private:
    void onPointer(PointerEventKind kind, const PointerEventData& data) override;
    bool takesDrag(Vec2) const override;
};

}  // namespace cs
