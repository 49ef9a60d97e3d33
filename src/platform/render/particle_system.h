#pragma once

#include <deque>
#include <optional>

#include "platform/render/sprite.h"
#include "platform/render/stage.h"

namespace cs {

struct ParticleSettings {
    using Shape = SpriteShape;

    Shape shape = Shape::Puff;
    float rate = 20;     ///< Particles a second while playing.
    float lifetime = 1;  ///< Seconds.

    Vec3 box{};                   ///< The size of the volume round the object in which they are born.
    Vec3 direction = axis::up;    ///< In the object's frame.
    float spread = 25;            ///< Degrees by which they may stray from `direction`.
    float speed = 1;              ///< Metres a second.
    float inheritedVelocity = 0;  ///< The share of the object's velocity that they start with.
    Vec3 gravity{};               ///< Metres a second squared. Upwards for smoke.
    float drag = 0;               ///< The rate, per second, at which they lose their velocity.

    float startSize = 0.3f;  ///< Metres across.
    float endSize = 1;
    Color startColor = colors::white;
    Color endColor = colors::white.withAlpha(0);
    float variety = 0.3f;  ///< The share by which a particle's speed, size and lifetime may fall short.

    /// White smoke from a sliding tyre, for an emitter at the contact patch.
    static ParticleSettings tyreSmoke();
};

/// A particle at one moment.
struct Particle {
    SpriteShape shape;
    Vec3 position;
    float size;
    float angle;  ///< Degrees about the line of sight.
    Color color;
    float floor;  ///< The height below which a puff is not drawn.
    float rank;   ///< From 0 to 1, for life. When there are too many to draw, the highest go first.
};

/// Emits particles into the world, where they do not follow the object. Only their births are recorded, and
/// the rest is worked out when they are drawn, so they cost next to nothing in a game that is not.
class ParticleSystem : public Staged<ParticleSystem> {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {}) : settings(settings) {}

    ParticleSettings settings;

    /// Starts emitting at the settings' rate.
    void play() { playing_ = true; }
    /// Stops emitting. What is in the air lives on.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    /// Adds the particles as they are now.
    void addTo(std::vector<Particle>& particles) const;

private:
    struct Birth {
        double time;
        Pose emitter;
        Vec3 emitterVelocity;
        std::uint32_t seed;
    };

    void onLateUpdate() override;
    void onDisable() override;

    void record(double time, const Pose& emitter);
    std::optional<Particle> grown(const Birth& birth, float age) const;

    std::deque<Birth> births_;
    std::optional<Vec3> lastPosition_;  ///< In the last frame, if it was playing then.
    Vec3 velocity_{};
    float owed_ = 0;  ///< The part of a particle that is due but not yet born.
    std::uint32_t born_ = 0;
    bool playing_ = false;
};

}  // namespace cs
