/*
 * Builds the workshop with its show spot, its camera and a floor that seems to reflect. The
 * reflection is real geometry below the plane y = 0: the room's mesh is drawn a second time upside
 * down, and FloorReflection copies the renderers under the show spot each frame. A car can
 * therefore be added or swapped on the show spot later without telling the reflection.
 */
#include "scenes/garage_room.h"

#include "common/tags.h"
#include "content/cars/car_model.h"
#include "content/garage/workshop.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace cs {
namespace {

constexpr float carYaw = 240;
constexpr Vec3 upsideDown{1, -1, 1};

/// Drifts to and fro round the platform, looking past the car so that it stands on the right of the screen.
class SwayingView : public Component {
    static constexpr float distance = 7.7f;  // Metres, like the heights.
    static constexpr float height = 1.28f, bob = 0.08f;
    static constexpr float bearing = 24, sway = 4.5f;  // Degrees, like the angles below.
    static constexpr float lookAside = 12, lookDown = 2.2f;
    static constexpr double period = 26;  // Seconds.

    // Poses the camera at once, so that it is not seen at its starting pose before the first
    // update.
    void onEnable() override { onUpdate(); }

    void onUpdate() override {
        // Wrapped as a double before it is narrowed, so the motion stays smooth however long the
        // clock has run. At 39 seconds 39 / 26 = 1.5, which wraps to 0.5 and gives a phase of pi.
        const auto phase = static_cast<float>(2 * pi * std::fmod(clock().unscaledNow() / period, 1));
        // The yaw swings between 19.5 and 28.5 degrees, while the height goes through two bobs per
        // swing, between 1.20 and 1.36.
        const float yaw = bearing + sway * std::sin(phase);
        object().setPose({euler(0, yaw, 0) * Vec3(0, height + bob * std::sin(2 * phase), -distance),
                          euler(lookDown, yaw - lookAside, 0)});
    }
};

/// Shows whatever stands on the show spot again, upside down under the polished floor.
class FloorReflection : public Component {
public:
    explicit FloorReflection(Object& showSpot) : showSpot_(showSpot) {}

private:
    // Runs late so that it copies the poses that the frame's updates have left behind.
    void onLateUpdate() override {
        // Counts the images in use this frame. If the parts drop from 12 to 9, images 9 to 11 lose
        // their mesh but are kept for reuse.
        std::size_t used = 0;
        showSpot_->forEachInTree([&](const Object& part) {
            const Ref<MeshRenderer> original = part.get<MeshRenderer>();
            if (original && original->live()) mirror(*original, image(used++));
        });
        while (used < images_.size()) images_[used++]->mesh = {};
    }

    MeshRenderer& image(std::size_t index) {
        // Indices arrive in order from 0, so one new image at most is needed per call.
        if (index == images_.size()) images_.emplace_back(object().addChild("image").add<MeshRenderer>());
        return *images_[index];
    }

    static void mirror(const MeshRenderer& original, MeshRenderer& image) {
        const auto [position, rotation] = original.object().pose();
        // Mirroring in y keeps a turn about y and reverses turns about x and z: a yaw of 240
        // stays, a pitch of 10 becomes -10. The negative y scale below flips the mesh itself.
        image.object().setPose(
            {position * upsideDown, Quat(rotation.w, -rotation.x, rotation.y, -rotation.z)});
        image.object().setLocalScale(original.object().scale() * upsideDown);
        image.mesh = original.mesh;
        image.materials = original.materials;
        image.castsShadow = false;
    }

    Ref<Object> showSpot_;
    std::vector<Ref<MeshRenderer>> images_;
};

}  // namespace

GarageRoom addGarageRoom(Scene& scene) {
    Object& garage = scene.create("garage room");
    garage.add<Sky>(workshopEnvironment());

    const auto workshop = scene.engine().assets().get<Mesh>("workshop", [] { return buildWorkshop(carYaw); });
    garage.add<MeshRenderer>(workshop).castsShadow = false;
    Object& mirrored = garage.addChild("mirrored room");
    mirrored.setLocalScale(upsideDown);
    mirrored.add<MeshRenderer>(workshop).castsShadow = false;

    // Turned by the same carYaw that the workshop is built with, so the two stay in step.
    Object& showSpot = garage.addChild("show spot", {{0, chassis::originHeight, 0}, euler(0, carYaw, 0)});
    // A sibling of the show spot, not a child, or the images would be found in its tree and
    // mirrored in turn.
    garage.addChild("mirrored car").add<FloorReflection>(showSpot);

    Object& eye = garage.addChild("garage camera");
    eye.tag = tags::mainCamera;
    eye.add<SwayingView>();
    Camera& camera = eye.add<Camera>();
    camera.fieldOfView = 32;
    camera.nearClip = 1;
    return {showSpot, camera};
}

}  // namespace cs
