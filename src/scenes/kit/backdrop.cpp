#include "scenes/kit/backdrop.h"

#include "platform/ui/painter.h"

namespace cs {

void Backdrop::paint(Painter& painter) {
    if (picture) {
        const Vec2 zoom = painter.size() / Vec2(picture->bitmap.size);
        const Vec2 shown = zoom / std::max(zoom.x, zoom.y);
        painter.picture(painter.rect(), {picture, {0.5f - shown / 2.0f, 0.5f + shown / 2.0f}});
    }
    if (color.a > 0) painter.fillRect(painter.rect(), color);
}

}  // namespace cs
