/*
 * Each frame, projects a point above the target to the screen and moves the widget there, after
 * the ordinary updates.
 */
#include "multiplayer/room/name_tag.h"

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace cs {

void NameTagPlacement::onLateUpdate() {
    if (!target) return object().destroy();
    RectTransform& rect = *object().get<RectTransform>();
    const Ref<Camera> camera = engine().renderer().currentCamera();
    const Vec3 point = target->drawnPose().position + axis::up * height;
    const std::optional<Vec2> pixel = camera ? camera->worldToScreen(point) : std::nullopt;
    const bool near = camera && glm::length(point - camera->object().drawnPose().position) < farthest;
    // Hidden by opacity, so the component stays active and can show the widget again.
    rect.opacity = pixel && near ? 1 : 0;
    if (!pixel) return;

    const Size screen = engine().screenSize();
    const Rect area = Canvas::area(screen);
    rect.anchorMin = rect.anchorMax = anchor::topLeft;
    // From pixels to canvas units: 500 across, with the area starting at 100 and 2 pixels per
    // unit, gives 200.
    rect.anchoredPosition = (*pixel - area.min) / Canvas::pixelsPerUnit(screen);
}

}  // namespace cs
