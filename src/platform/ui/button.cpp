#include "platform/ui/button.h"

namespace cs {

void Button::onPointer(PointerEventKind kind, const PointerEventData&) {
    if (kind == PointerEventKind::Click) onClick();
}

}  // namespace cs
