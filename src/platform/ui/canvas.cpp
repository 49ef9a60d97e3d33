#include "platform/ui/canvas.h"

#include "platform/engine.h"
#include "platform/ui/ui.h"

namespace cs {

float Canvas::pixelsPerUnit(Size screen) {
    const Vec2 scales = Vec2(screen) / leastSize;
    return std::min(scales.x, scales.y);
}

Rect Canvas::area(Size screen) {
    const float side = std::max(0.0f, std::ceil((screen.x - greatestWidth * pixelsPerUnit(screen)) / 2));
    return Insets(side, 0).inside({{}, screen});
}

void Canvas::onEnable() {
    engine().ui().canvases_.push_back(this);
}

void Canvas::onDisable() {
    std::erase(engine().ui().canvases_, this);
}

Object& addCanvas(Scene& scene, std::string name, int sortOrder) {
    Object& object = scene.create(std::move(name));
    object.add<RectTransform>();
    object.add<Canvas>(sortOrder);
    return object;
}

}  // namespace cs
