/*
 * Paints the picture first and the colour over it, so a translucent colour tints the picture and a
 * fully transparent one is skipped.
 */
#include "scenes/kit/backdrop.h"

#include "platform/ui/painter.h"

namespace cs {

void Backdrop::paint(Painter& painter) {
    if (picture) {
        painter.picture(painter.rect(), {picture, croppedToFill(painter.size(), Vec2(picture->bitmap.size))});
    }
    if (color.a > 0) painter.fillRect(painter.rect(), color);
}

}  // namespace cs
