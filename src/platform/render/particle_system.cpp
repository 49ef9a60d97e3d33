#include "platform/render/particle_system.h"

#include <bit>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr std::size_t mostParticles = 1000;
constexpr float teleportSpeed = 200;  ///< Metres a second. Anything faster was put there, and left no wake.
constexpr float fadeInShare = 0.02f;  ///< Of a particle's life.
constexpr float fastestSpin = 70;     ///< Degrees a second.
constexpr float floorDepth = 0.05f;   ///< Metres below the emitter's box.
constexpr float leastDrag = 0.01f;    ///< Keeps the formula for the path from dividing by zero.

Vec3 withinCone(Vec3 direction, float halfAngle, Random& random) {
    const float along = random.range(std::cos(radians(halfAngle)), 1);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = random.range(0, 2 * pi);
    return lookRotation(direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

/// How far something has come after `seconds` under constant acceleration and linear drag.
Vec3 travel(Vec3 velocity, Vec3 gravity, float drag, float seconds) {
    drag = std::max(drag, leastDrag);
    const Vec3 terminal = gravity / drag;
    return terminal * seconds - (velocity - terminal) * (std::expm1(-drag * seconds) / drag);
}

}  // namespace

ParticleSettings ParticleSettings::tyreSmoke() {
    return {.rate = 40,
            .lifetime = 1.7f,
            .box = {0.2f, 0.1f, 0.2f},
            .spread = 75,
            .speed = 2.2f,
            .inheritedVelocity = 0.7f,
            .gravity = {0, 1.4f, 0},
            .drag = 2.2f,
            .startSize = 0.5f,
            .endSize = 3.2f,
            .startColor = Color::hex(0xffffff, 0.6f),
            .endColor = Color::hex(0xf4f4f8, 0),
            .variety = 0.4f};
}

void ParticleSystem::onLateUpdate() {
    if (!playing_) {
        lastPosition_.reset();
        velocity_ = {};
        return;
    }
    const float seconds = deltaTime();
    if (seconds <= 0) return;

    const Pose emitter = object().drawnPose();
    velocity_ = (emitter.position - lastPosition_.value_or(emitter.position)) / seconds;
    if (glm::length(velocity_) > teleportSpeed) velocity_ = {};
    lastPosition_ = emitter.position;

    // Each is born where the emitter was at its moment within the frame, so a fast one leaves no clumps.
    for (owed_ += settings.rate * seconds; owed_ >= 1; owed_ -= 1) {
        const float ago = (owed_ - 1) / settings.rate;
        record(clock().now() - ago, {emitter.position - velocity_ * ago, emitter.rotation});
    }
}

void ParticleSystem::onDisable() {
    Staged::onDisable();
    births_.clear();
    lastPosition_.reset();
}

void ParticleSystem::record(double time, const Pose& emitter) {
    while (!births_.empty() &&
           (births_.size() >= mostParticles || time - births_.front().time > settings.lifetime)) {
        births_.pop_front();
    }
    // The place goes into the seed so that twin emitters do not puff alike.
    births_.push_back({time, emitter, velocity_, ++born_ ^ std::bit_cast<std::uint32_t>(emitter.position.x)});
}

void ParticleSystem::addTo(std::vector<Particle>& particles) const {
    for (const Birth& birth : births_) {
        const auto age = static_cast<float>(std::max(0.0, clock().now() - birth.time));
        if (const auto particle = grown(birth, age)) particles.push_back(*particle);
    }
}

std::optional<Particle> ParticleSystem::grown(const Birth& birth, float age) const {
    Random random(birth.seed);
    const auto varied = [&](float value) { return value * (1 - settings.variety * random.value()); };
    const auto centred = [&] { return random.range(-0.5f, 0.5f); };

    const float life = age / varied(settings.lifetime);
    if (!(life < 1)) return std::nullopt;

    const Vec3 start = birth.emitter.toWorld(settings.box * Vec3{centred(), centred(), centred()});
    const Vec3 heading = birth.emitter.rotation * withinCone(settings.direction, settings.spread, random);
    const Vec3 velocity =
        heading * varied(settings.speed) + birth.emitterVelocity * settings.inheritedVelocity;
    const float spin = random.range(-fastestSpin, fastestSpin);

    // Growth and fading are quick at first and then ease off, as a cloud's are.
    const float eased = life * (2 - life);
    Color color = blend(settings.startColor, settings.endColor, eased);
    if (settings.shape != SpriteShape::Glow) color.a *= fraction(0, fadeInShare, life);
    return Particle{.shape = settings.shape,
                    .position = start + travel(velocity, settings.gravity, settings.drag, age),
                    .size = varied(blend(settings.startSize, settings.endSize, eased * (2 - eased))),
                    .angle = random.range(0, 360) + spin * age,
                    .color = color,
                    .floor = birth.emitter.position.y - settings.box.y / 2 - floorDepth,
                    .rank = random.value()};
}

}  // namespace cs
