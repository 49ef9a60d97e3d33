/*
 * Turns a car model into objects in a scene and into pictures. `cornersOf` works out where the
 * wheels go for live cars, pictures and mud flaps alike, so they agree. `addBodyAndHubs` makes the
 * body, its lights and four empty hubs, and `addWheel` then fills a hub. Shapes are laid out in
 * the model's frame, with the road at height 0, and `onRoad` brings them into the car's frame. A
 * car on its own gets its own body mesh, while shared looks take theirs from the engine's assets
 * by id and level.
 */
#include "scenes/cars/car_looks.h"

#include <fmt/format.h>

#include "common/tags.h"
#include "content/cars/car_body.h"
#include "content/cars/cockpit.h"
#include "content/cars/controls.h"
#include "content/cars/far_body.h"
#include "content/cars/wheel.h"
#include "driving/ai/car_parts.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/scene/scene.h"

namespace cs {
namespace {

constexpr Pose onRoad{{0, -chassis::originHeight, 0}};  ///< The model's frame within the car's.
constexpr float wheelMiddle = 0.13f;                    ///< Metres behind its outer face.

/// Where one of a model's wheels is drawn, in the model's frame.
struct Corner {
    const char* name;
    Vec3 driven;  ///< The middle of the wheel that the physics has.
    Vec3 middle;
    Pose face;  ///< From the middle.
    float scale;
};

std::array<Corner, 4> cornersOf(const BodyShape& body) {
    const auto corner = [&](const char* name, float side, const Axle& axle) {
        // The wheel mesh is made for the chassis radius and scaled to the axle's. A wheel a tenth
        // larger has a scale of 1.1, and its middle then lies 0.143 m behind its face instead of
        // 0.13.
        const float scale = axle.wheelRadius / chassis::wheelRadius, depth = wheelMiddle * scale;
        // `driven` takes only front or rear from the axle, and its distances from the chassis.
        // `middle` follows the body: in from the edge of the tyre by the depth. `face` goes back
        // out by that depth and turns the mesh to its side.
        return Corner{
            name,
            {side * chassis::halfTrack, chassis::wheelRadius, std::copysign(chassis::halfWheelbase, axle.z)},
            {side * (tyreEdge(body, axle.z) - depth), axle.wheelRadius, axle.z},
            {{side * depth, 0, 0}, euler(0, side * 90, 0)},
            scale};
    };
    const auto [front, rear] = body.axles();
    // The order is a contract: the wheels and hubs of CarLooks follow it, and `addMudFlaps` takes
    // the first two as the front ones.
    return {corner("front left wheel", -1, front), corner("front right wheel", 1, front),
            corner("rear left wheel", -1, rear), corner("rear right wheel", 1, rear)};
}

/// Keeps a hub where the body wants it, beside the wheel that the physics spins and steers.
class HubOffset : public Component {
public:
    explicit HubOffset(const Corner& corner)
        : offset_(corner.middle - corner.driven), face_(corner.face.position) {}

private:
    void onLateUpdate() override {
        // The hub is a child of a wheel that rolls and steers. Undoing the parent's rotation keeps
        // the offset fixed in the car's frame, so the hub does not circle as the wheel rolls. The
        // step out to the face is left in the wheel's frame, so it turns with the steering. Done
        // in the late update, to use the rotation that the wheel has in this frame.
        object().setLocalPosition(glm::conjugate(object().parent()->localRotation()) * offset_ + face_);
    }

    Vec3 offset_;  ///< In the car's frame.
    Vec3 face_;
};

Pose stanceOf(const CarModel& model) {
    return {{0, -model.body.drop, 0}};
}

/// One mesh of `whole`, which it keeps alive.
template <class T>
Asset<Mesh> partOf(const Asset<T>& whole, const Mesh& part) {
    return {whole, &part};
}

/// Bodies are quick to build and there are many, so each lives only as long as something shows it.
Asset<CarBody> bodyOf(const CarModel& model) {
    return makeAsset(buildCarBody(model));
}

// Stored by type, so wheels of one type share a mesh, in the scene and in pictures.
Asset<Mesh> wheelMesh(Assets& assets, const std::string& type) {
    return assets.get<Mesh>(type + " wheel", [&] { return buildWheel(type); });
}

Template wheelTemplate(const std::string& type) {
    return {type + " wheel", [type](Object& wheel) {
                wheel.add<MeshRenderer>(wheelMesh(wheel.scene().engine().assets(), type));
            }};
}

Vec2 footprintOf(const CarBody& body) {
    const Vec3 size = body.outside.bounds.size();
    return {size.x, size.z};
}

/// A view of `body`, its wheels and the road under them, that fills a picture of `size`.
View threeQuarterView(const Mesh& body, const BodyShape& shape, Size size) {
    constexpr float distance = 10;  // Metres.
    constexpr float margin = 1.14f;
    const Quat gaze = euler(9, 232, 0);
    // The eye starts ten metres back from the middle of the body and looks straight at it. The
    // shift below then centres what is really seen.
    Pose eye{body.bounds.centre() - gaze * axis::forward * distance, gaze};
    // Starts inside out, so the first point sets both corners.
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    const auto include = [&](Vec3 point) {
        // Each point counts twice, as itself and dropped to the road, so the ground under the car
        // fits in too.
        for (const Vec3 local : {eye.toLocal(point), eye.toLocal({point.x, 0, point.z})}) {
            // The slope is the offset over the depth: 2 m aside at 10 m ahead is 0.2. Points have
            // to lie in front of the eye, or the sign would flip.
            const Vec2 slope = Vec2(local) / local.z;
            seen = {glm::min(seen.min, slope), glm::max(seen.max, slope)};
        }
    };
    for (const Mesh::Vertex& vertex : body.vertices) include(vertex.position);
    // The height of a wheel's middle is its radius, so this adds the outermost point of the tyre
    // towards the nose or the tail. A front wheel at 1.3 with a radius of 0.3 reaches 1.6.
    for (const Corner& corner : cornersOf(shape)) {
        include(corner.middle + corner.face.position +
                Vec3(0, 0, std::copysign(corner.middle.y, corner.middle.z)));
    }
    // Slopes from -0.2 to 0.3 have their middle at 0.05, which moves the eye 0.5 m sideways at
    // this distance. The gaze stays as it was.
    eye.position = eye.toWorld({(seen.min + seen.max) / 2.0f * distance, 0});
    const Vec2 half = (seen.max - seen.min) / 2.0f * margin;
    // The field of view is vertical, so the half width is converted by the shape of the picture.
    // At 960 by 540, a half width of 0.32 needs 0.18 of height. If that is more than the half
    // height, the angle is about 20.4 degrees.
    return {.pose = eye, .fieldOfView = 2 * degrees(std::atan(std::max(half.y, half.x * size.y / size.x)))};
}

/// A child that shows `mesh` and casts no shadow.
Object& addDetail(Object& parent, std::string name, Asset<Mesh> mesh, const Pose& pose = {}) {
    Object& detail = parent.addChild(std::move(name), pose);
    detail.add<MeshRenderer>(std::move(mesh)).castsShadow = false;
    return detail;
}

CarLooks addBodyAndHubs(Object& car, const CarModel& model, const Asset<CarBody>& meshes) {
    Object& body = car.addChild("body", onRoad * stanceOf(model));
    auto& renderer = body.add<MeshRenderer>(partOf(meshes, meshes->outside));
    renderer.blobShadow = footprintOf(*meshes);
    // Cancels the lowering of the body, so the shadow stays on the road under a lowered car.
    renderer.blobShadowCentre = -stanceOf(model).position;
    CarLooks looks{.body = body,
                   .exhaustFlash = addDetail(body, "exhaust flash", partOf(meshes, meshes->exhaustFlash)),
                   .brakeLights = addDetail(body, "brake lights", partOf(meshes, meshes->brakeLights))};
    // Both lights start off, and the caller switches them through the looks that are returned.
    looks.exhaustFlash->setActive(false);
    looks.brakeLights->setActive(false);

    const std::array corners = cornersOf(model.body);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        looks.wheels[i] = car.addChild(corner.name, onRoad * Pose{corner.driven});
        // The same place that HubOffset gives for a wheel that has not turned, so the hub does not
        // jump at the first update.
        looks.hubs[i] = looks.wheels[i]->addChild("hub", Pose{corner.middle - corner.driven} * corner.face);
        looks.hubs[i]->setLocalScale(Vec3(corner.scale));
        looks.hubs[i]->add<HubOffset>(corner);
    }
    return looks;
}

}  // namespace

void NearTheCamera::onStart() {
    camera_ = scene().findWithTag(tags::mainCamera);
    // Without a camera no look is ever taken, and the objects stay as they were set up.
    if (camera_) every("look", 0, period_, [this] { look(); });
}

void NearTheCamera::look() {
    // A car at exactly the reach counts as far. Each look sets both lists, so one is on whenever
    // the other is off.
    const bool isNear = glm::distance(camera_->position(), object().position()) < reach_;
    for (const Ref<Object>& shown : near) shown->setActive(isNear);
    for (const Ref<Object>& shown : far) shown->setActive(!isNear);
}

Asset<CarModel> loadCar(Engine& engine, const std::string& id, int level) {
    // Each level is an asset of its own: level 0 of "police-hunter" is stored as "police-hunter
    // 0".
    return engine.assets().get<CarModel>(fmt::format("{} {}", id, level), [&] {
        return readCarModel(id, level, engine.resources().data("cars/" + id), engine.resources());
    });
}

CarLooks addCarLooks(Object& car, const CarModel& model, const std::string& wheelType) {
    const CarLooks looks = addCarLooksWithoutWheels(car, model);
    for (const Ref<Object>& hub : looks.hubs) addWheel(*hub, wheelType);
    return looks;
}

CarLooks addCarLooksWithoutWheels(Object& car, const CarModel& model) {
    return addBodyAndHubs(car, model, bodyOf(model));
}

CarLooks addSharedCarLooks(Object& car, const CarModel& model, float nearReach) {
    Assets& assets = car.scene().engine().assets();
    const std::string name = fmt::format("{} {}", model.id, model.level);
    const auto meshes = assets.get<CarBody>(name, [&] { return buildCarBody(model); });

    Object& near = car.addChild("near");
    // The looks hang under `near`, so switching that one object hides the body, the lights and the
    // wheels together.
    CarLooks looks = addBodyAndHubs(near, model, meshes);
    for (const Ref<Object>& hub : looks.hubs) addWheel(*hub, "stock");

    Object& far = car.addChild("far", onRoad);
    // Off until the first look, so the two versions are not drawn over each other.
    far.setActive(false);
    far.add<MeshRenderer>(assets.get<Mesh>(name + " far", [&] { return buildFarBody(model); })).blobShadow =
        footprintOf(*meshes);
    // A car in full only near the camera.
    constexpr float detailPeriod = 0.2f;  // Seconds.
    // Five looks a second, so a car may change its version up to 0.2 seconds after it crosses the
    // reach.
    auto& detail = car.add<NearTheCamera>(nearReach, detailPeriod);
    detail.near = {near};
    detail.far = {far};
    looks.far = far;
    return looks;
}

void addMudFlaps(const CarLooks& looks, const CarModel& model, CarController& car) {
    Assets& assets = car.scene().engine().assets();
    const std::array corners = cornersOf(model.body);
    for (std::size_t i = 0; i < 2; ++i) {
        const Corner& corner = corners[i];
        Object& wheel = *looks.wheels[i];
        // A sibling of the wheel, not a child, so that it does not spin with it. Suspension is
        // given the wheel to follow.
        Object& flap = wheel.parent()->addChild("mud flap", {wheel.localPosition()});
        // The name of the corner is part of the key, because the offset that the mesh is built
        // with differs from left to right.
        const auto mesh = assets.get<Mesh>(fmt::format("{} {} {}", model.id, model.level, corner.name), [&] {
            return buildMudFlap(corner.middle - corner.driven, corner.middle.y);
        });
        flap.add<MeshRenderer>(mesh).castsShadow = false;
        flap.add<car_parts::Suspension>().wheel = wheel;
        flap.add<Mudguard>().carController = car;
    }
}

Object& addWheel(Object& hub, const std::string& wheelType) {
    return hub.scene().instantiate(wheelTemplate(wheelType), {}, &hub);
}

Object& reserveWheel(Object& hub, const std::string& wheelType) {
    return hub.scene().reserve(wheelTemplate(wheelType), {}, &hub);
}

Asset<Texture> wheelPicture(Engine& engine, const std::string& wheelType, Size size) {
    return makePicture(size, [&assets = engine.assets(), wheelType] {
        // The eye stands 2.65 m back from the origin. The wheel is moved forward by `wheelMiddle`,
        // which puts its middle on that origin.
        const Quat gaze = euler(8, 205, 0);
        return Picture{.view = {.pose = {gaze * axis::forward * -2.65f, gaze}, .fieldOfView = 18},
                       .environment = {.towardsSun = {0.3f, 0.6f, 0.75f}, .sun = colors::white},
                       .models = {{wheelMesh(assets, wheelType), {{0, 0, wheelMiddle}}}},
                       .transparent = true};
    });
}

Asset<Texture> carPicture(Engine& engine, const CarModel& model, Size size, const std::string& wheelType) {
    // The model is copied, because the drawing may come after the caller's own is gone. The asset
    // manager is held by reference and has to outlast the request.
    return makePicture(size, [&assets = engine.assets(), model, size, wheelType] {
        const Asset<CarBody> body = bodyOf(model);
        Picture picture{
            .view = threeQuarterView(body->outside, model.body, size),
            .environment = {.towardsSun = {0.6f, 0.7f, 0.45f}, .sun = colors::white.shaded(0.72f)},
            .models = {{.mesh = partOf(body, body->outside),
                        .pose = stanceOf(model),
                        .blobShadow = footprintOf(*body)}},
            .transparent = true};
        // A picture has no physics wheels, so each mesh goes straight to the place that its hub
        // has on a live car at rest.
        for (const Corner& corner : cornersOf(model.body)) {
            picture.models.push_back(
                {wheelMesh(assets, wheelType), Pose{corner.middle} * corner.face, Vec3(corner.scale)});
        }
        return picture;
    });
}

Cockpit addCockpit(Object& car, const CarModel& model) {
    const Asset<CarBody> body = bodyOf(model);
    const auto meshes = makeAsset(buildCockpit(model));

    Object& root = car.addChild("cockpit", onRoad);
    // The cockpit starts off, and whoever wants the view from inside has to switch `root` on.
    root.setActive(false);
    addDetail(root, "bonnet", partOf(body, body->bonnet));

    // The dial is an object of its own with the needle as its child, so the needle turns about the
    // dial's middle. It starts at `dialZero`.
    const auto addNeedle = [&](const std::string& name, const Pose& dial) -> Object& {
        return addDetail(root.addChild(name, dial), name + " needle", partOf(meshes, meshes->needle),
                         {{}, euler(0, 0, dialZero)});
    };
    const auto addVariants = [&](Object& parent, std::string_view name,
                                 const CockpitMeshes::Variants& variants, const Pose& pose = {}) {
        List<Ref<Object>> objects;
        for (const Mesh& variant : variants) {
            Object& object =
                addDetail(parent, fmt::format("{} {}", name, objects.size()), partOf(meshes, variant), pose);
            // The list is still empty only for the first variant, so that one starts on and the
            // rest off. The model's own choice is not applied here but handed on in `choice`.
            object.setActive(objects.empty());
            objects.push_back(object);
        }
        return objects;
    };

    // euler(angle, 90, 90) is this, and then a clockwise turn about the column. The wheels undo this part.
    const Quat straightAhead = euler(0, 90, 90);
    Object& steering =
        root.addChild("steering column", meshes->steeringColumn).addChild("steering", {{}, straightAhead});
    // `root` carries `onRoad` for its children, but the eye is returned as a bare pose, so it is
    // brought into the car's frame here. The conjugate given to the steering wheels cancels
    // `straightAhead`, so at rest they stand as they were modelled.
    return {.root = root,
            .eye = onRoad * meshes->eye,
            .interiors = addVariants(root, "interior", meshes->interiors),
            .steeringWheels = addVariants(steering, "steering wheel", meshes->steeringWheels,
                                          {{}, glm::conjugate(straightAhead)}),
            .seats = addVariants(root, "seats", meshes->seats),
            .choice = model.interior,
            .steering = steering,
            .tachometerNeedle = addNeedle("tachometer", meshes->tachometer),
            .speedometerNeedle = addNeedle("speedometer", meshes->speedometer)};
}

}  // namespace cs
