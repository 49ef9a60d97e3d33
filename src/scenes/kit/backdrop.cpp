#include "scenes/kit/backdrop.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace cs {

void Backdrop::paint(Painter& painter) {
    const Size pixels = engine().screenSize();
    const Vec2 screen = Vec2(pixels) / Canvas::pixelsPerUnit(pixels);
    const auto centred = [middle = painter.rect().centre()](Vec2 size) {
        return Rect{middle - size / 2.0f, middle + size / 2.0f};
    };

    if (picture) {
        const Vec2 size = picture->bitmap.size;
        painter.picture(centred(size * std::max(screen.x / size.x, screen.y / size.y)), {picture});
    }
    if (color.a > 0) painter.fillRect(centred(screen), color);
}

}  // namespace cs
