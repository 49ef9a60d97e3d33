#include "platform/render/renderer.h"

#include "platform/render/camera.h"

namespace cs {

namespace gl {
class Device {};
}  // namespace gl

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList&) {}

Bitmap Renderer::capture() {
    return {};
}

FrameStatistics Renderer::statistics() const {
    return {};
}

Ref<Camera> Renderer::currentCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : stage_.all<Camera>()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

List<std::string> Renderer::qualityNames() {
    return {"Low", "Medium", "High"};
}

int Renderer::quality() const {
    return chosenQuality_.value_or(2);
}

void Renderer::setQuality(int level) {
    chosenQuality_ = std::clamp(level, 0, 2);
}

}  // namespace cs
