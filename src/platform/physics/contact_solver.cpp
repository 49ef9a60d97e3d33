#include "platform/physics/contact_solver.h"

#include <deque>

#include "platform/physics/bullet_math.h"
#include "platform/physics/sanity.h"

namespace cs {

namespace {

constexpr float immovableMass = 1e9f;   // kg. Unlike Bullet's static bodies, such a one can have a velocity.
constexpr float overlapRemoved = 0.5f;  // The share of an overlap that one solve takes away.
constexpr float allowedOverlap = 0.005f;  // Metres. It keeps a resting contact from flickering.
constexpr float highestFriction = 10;
constexpr float steepestBlow = 0.5f;  // Sine of a normal's slope, up to which it comes from the side.

/// Bullet's copy of a body for one solve, or of the unmoving world if there is no body.
class StandIn : public btRigidBody {
public:
    explicit StandIn(RigidBody* body) : btRigidBody(0, nullptr, nullptr), body_(body) {
        if (!body) return;
        const float mass = body->kinematic ? immovableMass : body->mass;
        setFlags(0);
        setMassProps(mass, toBullet(body->inertiaPerKg * mass));
        setCenterOfMassTransform(toBullet(body->object().pose() * Pose{body->centreOfMass}));
        setLinearVelocity(toBullet(body->velocity));
        setAngularVelocity(toBullet(body->angularVelocity));
    }

    bool standsFor(const RigidBody* body) const { return body == body_; }

    void writeBack() const {
        if (!body_ || body_->kinematic) return;
        body_->velocity = fromBullet(getLinearVelocity());
        body_->angularVelocity = fromBullet(getAngularVelocity());
        body_->object().setPose(fromBullet(getWorldTransform()) * Pose{-body_->centreOfMass});
    }

private:
    RigidBody* body_;
};

StandIn& standInFor(RigidBody* body, std::deque<StandIn>& standIns) {
    const auto found = std::ranges::find_if(standIns, [&](const StandIn& s) { return s.standsFor(body); });
    return found != standIns.end() ? *found : standIns.emplace_back(body);
}

float closingSpeed(const Contact& contact) {
    float fastest = 0;
    for (const Contact::Point& point : contact.points()) {
        const auto velocity = [&](const RigidBody* body) {
            return body ? body->velocityAt(point.position) : Vec3{};
        };
        fastest =
            std::max(fastest, glm::dot(velocity(contact.b.body) - velocity(contact.a.body), point.normal));
    }
    return fastest;
}

/// If the blow comes from the side at a body that stays level, lifts `pointOnBody` to its centre of mass and
/// lets friction act only horizontally.
void keepLevel(const RigidBody* body, btVector3& pointOnBody, btManifoldPoint& point) {
    if (!body || !body->staysLevel || std::abs(point.m_normalWorldOnB.y()) > steepestBlow) return;
    pointOnBody.setY(body->worldCentreOfMass().y);
    point.m_lateralFrictionDir1 = point.m_normalWorldOnB.cross(toBullet(axis::up)).normalized();
    point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
}

btPersistentManifold manifoldOf(const Contact& contact, StandIn& a, StandIn& b) {
    const Collider& first = *contact.a.collider;
    const Collider& second = *contact.b.collider;
    btPersistentManifold manifold(&a, &b, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    for (const Contact::Point& point : contact.points()) {
        btManifoldPoint made({0, 0, 0}, {0, 0, 0}, toBullet(point.normal), point.gap);
        made.m_positionWorldOnA = made.m_positionWorldOnB = toBullet(point.position);
        keepLevel(contact.a.body, made.m_positionWorldOnA, made);
        keepLevel(contact.b.body, made.m_positionWorldOnB, made);
        made.m_combinedFriction = sane(std::min(first.friction, second.friction), 0, highestFriction);
        made.m_combinedRestitution = sane(std::max(first.bounce, second.bounce), 0, 1);
        manifold.addManifoldPoint(made);
    }
    return manifold;
}

btContactSolverInfo settingsFor(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_solverMode |= SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;  // Heeds `keepLevel`.
    settings.m_erp2 = overlapRemoved;
    settings.m_linearSlop = allowedOverlap;
    // Every overlap is undone by moving the bodies, never by speeding them up: that would launch cars.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

}  // namespace

void ContactSolver::solve(std::span<Contact> contacts, float seconds) {
    if (std::ranges::all_of(contacts, &Contact::isTrigger)) return;

    std::deque<StandIn> standIns;
    std::deque<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldList;
    std::vector<Contact*> solid;
    for (Contact& contact : contacts) {
        if (contact.isTrigger()) continue;
        contact.impactSpeed = closingSpeed(contact);
        StandIn& a = standInFor(contact.a.body, standIns);
        StandIn& b = standInFor(contact.b.body, standIns);
        manifoldList.push_back(&manifolds.emplace_back(manifoldOf(contact, a, b)));
        solid.push_back(&contact);
    }
    std::vector<btCollisionObject*> bodyList;
    bodyList.reserve(standIns.size());
    for (StandIn& standIn : standIns) bodyList.push_back(&standIn);

    solver_.solveGroup(bodyList.data(), static_cast<int>(bodyList.size()), manifoldList.data(),
                       static_cast<int>(manifoldList.size()), nullptr, 0, settingsFor(seconds), nullptr,
                       nullptr);

    for (const StandIn& standIn : standIns) standIn.writeBack();
    for (std::size_t i = 0; i < solid.size(); ++i) {
        for (int point = 0; point < manifolds[i].getNumContacts(); ++point)
            solid[i]->impulse += manifolds[i].getContactPoint(point).getAppliedImpulse();
    }
}

}  // namespace cs
