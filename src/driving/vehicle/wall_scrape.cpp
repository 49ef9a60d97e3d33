#include "driving/vehicle/wall_scrape.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr float scrapeRate = 0.6f;  // Per second, of the speed above the next.
constexpr float freeSpeed = 8;      // m/s up to which a wall takes nothing, so a car can always drive off.
constexpr float wallSlope = 0.5f;   // A contact normal that points up more than this is the ground.

}  // namespace

void WallScrape::onCollisionStay(const Collision& collision) {
    if (collision.other.attachedBody() || std::abs(collision.normal.y) > wallSlope) return;
    RigidBody& body = *object().get<RigidBody>();
    const float excess = std::max(body.speed() - freeSpeed, 0.0f);
    body.velocity -= directionOf(body.velocity) * excess * damping(scrapeRate, deltaTime());
}

}  // namespace cs
