#pragma once

#include "multiplayer/room/snapshot_buffer.h"
#include "platform/net/net_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"

namespace cs {

/// A car's motion in a room. Its owner drives it and sends how it moves, at the kit's rate; on every other
/// peer it is a body moved by hand, drawn a little behind, gliding between what came, with its wheels turning
/// and its tyres smoking. It passes through other cars until it has parted from them.
class CarMotionForMultiplayer : public net::NetBehaviour {
public:
    /// Front left, front right, rear left, rear right.
    std::array<Ref<WheelCollider>, 4> wheels;
    std::array<Ref<Object>, 4> wheelMeshes;
    std::array<Ref<ParticleSystem>, 2> smoke;  ///< The rear left and the rear right tyre's.
    Ref<Collider> hull;
    float rideHeight = 0.4f;  ///< Metres from the road up to the car's origin, at rest.

    net::Networked<net::NetBytes<packedSnapshotSize>> Motion{*this, "Motion"};

    void spawned() override;
    void fixedUpdateNetwork() override;
    void stateArrived(int senderTick) override;

    /// Whether it is another player's car, moved by what comes.
    bool remote() const { return remote_; }
    /// Whether it can be hit yet.
    bool solid() const { return hull && !hull->isTrigger; }

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStep() override;

    CarSnapshot measure();
    void show(const CarSnapshot& snapshot);
    bool isOtherCar(const Collider& other) const;
    void solidifyIfClear();

    bool remote_ = false;
    SnapshotBuffer buffer_;
    std::uint8_t placings_ = 0;
    std::optional<Vec3> lastPosition_;
    std::array<float, 4> roll_{};  ///< Degrees, of each wheel as drawn.
    std::array<Vec3, 4> hubs_{};   ///< Where each hub is drawn, in the car's frame.
    int carsInside_ = 0;
};

}  // namespace cs
