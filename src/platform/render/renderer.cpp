/*
 * Draws the frame: `draw` picks a camera, has `shotOf` gather what it sees from the stage, and
 * hands that to the device together with the overlay. The first `draw` opens the device, and until
 * then `capture` and `statistics` return default values. The quality level is worked out anew for
 * each frame, so a change shows in the next one.
 */
#include "platform/render/renderer.h"

#include "platform/engine.h"
#include "platform/render/gl/device.h"

namespace cs {

namespace {

constexpr int highestLevel = qualityLevels.size() - 1;
constexpr int softwareLevel = 1;

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& overlay) {
    if (!device_) device_ = std::make_unique<gl::Device>();
    // Asked after the device is opened, so that the default already fits a software device in the
    // first frame.
    Quality level = qualityLevels[quality()];
    // Multisampling is nearly free on a graphics card, and too dear without one.
    if (device_->isSoftware()) level.antiAliasing = std::min(level.antiAliasing, AntiAliasing::Filtered);

    // Emptying the list serves each request once. Textures that have died since then fail to lock
    // and are skipped.
    for (const std::weak_ptr<const Texture>& texture : std::exchange(prepared_, {})) {
        if (const Asset<Texture> live = texture.lock()) device_->prepare(live);
    }
    // Without a live camera the shot stays empty, and the device still gets the overlay.
    std::optional<Shot> shot;
    if (const Ref<Camera> camera = currentCamera()) shot = shotOf(stage_, *camera, level);
    device_->draw(shot, overlay, engine_.screenSize());
}

Bitmap Renderer::capture() {
    return device_ ? device_->capture() : Bitmap();
}

void Renderer::prepare(const Asset<Texture>& texture) {
    // A game that draws nothing keeps only what is still alive.
    std::erase_if(prepared_, [](const std::weak_ptr<const Texture>& each) { return each.expired(); });
    prepared_.push_back(texture);
}

FrameStatistics Renderer::statistics() const {
    return device_ ? device_->statistics() : FrameStatistics();
}

Ref<Camera> Renderer::currentCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : stage_.all<Camera>()) {
        // On a tie the camera enabled later wins: of priorities 0, 1 and 1, the third is taken.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

List<std::string> Renderer::qualityNames() {
    List<std::string> names;
    for (const Quality& level : qualityLevels) names.emplace_back(level.name);
    return names;
}

int Renderer::quality() const {
    return chosenQuality_.value_or(device_ && device_->isSoftware() ? softwareLevel : highestLevel);
}

void Renderer::setQuality(int level) {
    chosenQuality_ = std::clamp(level, 0, highestLevel);
}

}  // namespace cs
