#include "platform/ui/image.h"

#include "platform/engine.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace cs {

namespace {

Rect fitted(Vec2 shape, const Rect& room) {
    const Vec2 scales = room.size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
    return {room.centre() - half, room.centre() + half};
}

}  // namespace

void Image::paint(Painter& painter) {
    Sprite picture = engine().ui().resolve(sprite);
    if (!picture.texture && !picture.atlasTag.empty()) return;

    Rect rect = keepAspect && picture.texture ? fitted(picture.pixelSize(), painter.rect()) : painter.rect();
    const Vec2 far =
        gradientDirection == Direction::Down ? Vec2(rect.min.x, rect.max.y) : Vec2(rect.max.x, rect.min.y);
    const Brush brush(color, gradientTo.value_or(color), rect.min, far);
    rect.max.x = blend(rect.min.x, rect.max.x, fillAmount);
    picture.uv.max.x = blend(picture.uv.min.x, picture.uv.max.x, fillAmount);

    painter.shadow(rect, shadow, shadowWidth, cornerRadius);
    if (picture.texture) {
        painter.picture(rect, picture, brush, cornerRadius);
    } else {
        painter.fillRect(rect, brush, cornerRadius);
    }
    painter.strokeRect(rect, outline, outlineWidth, cornerRadius);
}

}  // namespace cs
