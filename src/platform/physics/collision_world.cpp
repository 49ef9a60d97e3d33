#include "platform/physics/collision_world.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/sanity.h"

namespace cs {

namespace {

constexpr float smallestSize = 0.001f;  // Metres.
constexpr float hullSkin = 0.02f;       // Metres. Bullet's quick test works only outside a shape's core.
constexpr float touchingGap = 0.02f;    // Metres. Solids this close count as touching.

/// Bullet's default pools take megabytes. It turns to the heap when they run out.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

/// Makes Bullet's form of a shape. A mesh brings its own.
struct ShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Vec3 scale;

    static float size(float metres) { return sane(std::abs(metres), smallestSize, worldReach); }

    Made operator()(const Collider::Box& box) const {
        return std::make_unique<btBoxShape>(
            toBullet(sane(glm::abs(box.size * scale), smallestSize, worldReach) / 2.0f));
    }
    Made operator()(const Collider::Sphere& sphere) const {
        return std::make_unique<btSphereShape>(size(sphere.radius * std::max({scale.x, scale.y, scale.z})));
    }
    Made operator()(const Collider::Capsule& capsule) const {
        const float radius = size(capsule.radius * std::max(scale.x, scale.z));
        return std::make_unique<btCapsuleShape>(radius,
                                                std::max(size(capsule.height * scale.y) - 2 * radius, 0.0f));
    }
    Made operator()(const Collider::Hull& hull) const {
        if (hull.points.empty()) return (*this)(Collider::Sphere{0});
        auto shape = std::make_unique<btConvexHullShape>();
        shape->setMargin(hullSkin);
        const auto addPoints = [&] {
            for (const Vec3 point : hull.points)
                shape->addPoint(toBullet(sane(point * scale, -worldReach, worldReach)), false);
        };
        addPoints();
        // Points inside the hull would be visited by every query of it. A flat or thin one keeps them all.
        shape->optimizeConvexHull();
        if (shape->getNumPoints() < 4) {
            *shape = btConvexHullShape();
            shape->setMargin(hullSkin);
            addPoints();
        }
        shape->recalcLocalAabb();
        return shape;
    }
    Made operator()(const Asset<CollisionMesh>& mesh) const {
        return mesh ? nullptr : std::make_unique<btEmptyShape>();
    }
};

const CollisionMesh* meshOf(const Collider& collider) {
    const auto* mesh = std::get_if<Asset<CollisionMesh>>(&collider.shape);
    return mesh ? mesh->get() : nullptr;
}

Pose poseOf(const Collider& collider) {
    const Object& object = collider.object();
    return sane(object.pose() * Pose{collider.centre * object.scale()});
}

}  // namespace

struct CollisionWorld::Proxy : btCollisionObject {
    Proxy(Collider& collider, std::uint64_t number) : collider(collider), number(number) {}

    static const Proxy& of(const btCollisionObject* object) { return static_cast<const Proxy&>(*object); }

    bool dynamic() const { return body && !body->kinematic; }

    bool meets(const Proxy& other) const {
        if (body == other.body) return false;
        return collider.isTrigger || other.collider.isTrigger || dynamic() || other.dynamic();
    }

    /// Whether it is enough to know that the two overlap. Finding out how deeply costs many times as much.
    bool onlySenses(const Proxy& other) const {
        return (collider.isTrigger || other.collider.isTrigger) && getCollisionShape()->isConvex() &&
               other.getCollisionShape()->isConvex();
    }

    /// Both have to be convex.
    bool overlaps(const Proxy& other) const {
        const auto* own = static_cast<const btConvexShape*>(getCollisionShape());
        const auto* others = static_cast<const btConvexShape*>(other.getCollisionShape());
        btGjkEpaSolver2::sResults cores;
        const bool apart =
            btGjkEpaSolver2::Distance(own, getWorldTransform(), others, other.getWorldTransform(),
                                      toBullet(pose.position - other.pose.position), cores);
        return !apart || cores.distance <= own->getMargin() + others->getMargin();
    }

    Contact contactWith(const Proxy& other) const {
        return {std::minmax(number, other.number), {&collider, body}, {&other.collider, other.body}};
    }

    Collider& collider;
    const std::uint64_t number;
    RigidBody* body = nullptr;
    Pose pose;
    std::unique_ptr<btCollisionShape> ownShape;
};

struct CollisionWorld::Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return Proxy::of(a).meets(Proxy::of(b)) && !Proxy::of(a).onlySenses(Proxy::of(b));
    }
};

struct CollisionWorld::NearestAccepted : btCollisionWorld::ClosestRayResultCallback {
    NearestAccepted(Vec3 from, Vec3 to, const Filter& accepts)
        : ClosestRayResultCallback(toBullet(from), toBullet(to)), accepts(accepts) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        return accepts(Proxy::of(static_cast<btCollisionObject*>(candidate->m_clientObject)).collider);
    }

    const Filter& accepts;
};

CollisionWorld::CollisionWorld()
    : configuration_(smallPools()),
      dispatcher_(std::make_unique<Dispatcher>(&configuration_)),
      world_(dispatcher_.get(), &broadphase_, &configuration_) {
    // Pairs are looked for once a step, for all bodies at once, rather than after each body that moves.
    broadphase_.m_deferedcollide = true;
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::add(Collider& collider) {
    auto& proxy = proxies_[&collider] = std::make_unique<Proxy>(collider, ++added_);
    arriving_.push_back(proxy.get());
}

void CollisionWorld::remove(Collider& collider) {
    const std::unique_ptr<Proxy> proxy = std::move(proxies_.extract(&collider).mapped());
    if (proxy->getBroadphaseHandle()) world_.removeCollisionObject(proxy.get());
    std::erase(arriving_, proxy.get());
    std::erase(movable_, proxy.get());
}

void CollisionWorld::findBodies() {
    for (const auto* proxies : {&arriving_, &movable_}) {
        for (Proxy* proxy : *proxies)
            proxy->body = proxy->collider.fixed ? nullptr : proxy->collider.attachedBody().get();
    }
}

void CollisionWorld::followObjects() {
    for (Proxy* proxy : arriving_) enter(*proxy);
    arriving_.clear();

    for (Proxy* proxy : movable_) {
        const Pose pose = poseOf(proxy->collider);
        if (std::exchange(proxy->pose, pose) == pose) continue;
        proxy->setWorldTransform(toBullet(pose));
        world_.updateSingleAabb(proxy);
    }
}

void CollisionWorld::enter(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    proxy.ownShape = std::visit(ShapeMaker{collider.object().scale()}, collider.shape);
    proxy.setCollisionShape(proxy.ownShape ? proxy.ownShape.get() : &meshOf(collider)->shape());
    proxy.pose = poseOf(collider);
    proxy.setWorldTransform(toBullet(proxy.pose));

    if (collider.fixed) {
        world_.addCollisionObject(&proxy, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    } else {
        world_.addCollisionObject(&proxy);
        movable_.push_back(&proxy);
    }
}

std::vector<Contact> CollisionWorld::findContacts() {
    world_.computeOverlappingPairs();
    dispatcher_->dispatchAllCollisionPairs(world_.getPairCache(), world_.getDispatchInfo(),
                                           dispatcher_.get());

    std::vector<Contact> contacts;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        if (!dispatcher_->needsCollision(manifold.getBody0(), manifold.getBody1())) continue;
        if (const Contact contact = contactOf(manifold); contact.pointCount > 0) contacts.push_back(contact);
    }
    addOverlaps(contacts);
    // Bullet's own order depends on addresses.
    std::ranges::sort(contacts, {}, &Contact::key);
    return contacts;
}

void CollisionWorld::addOverlaps(std::vector<Contact>& contacts) {
    const btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Proxy& a = Proxy::of(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        const Proxy& b = Proxy::of(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
        if (!a.meets(b) || !a.onlySenses(b) || !a.overlaps(b)) continue;
        // A trigger's event says nothing of where.
        contacts.emplace_back(a.contactWith(b)).pointCount = 1;
    }
}

Contact CollisionWorld::contactOf(const btPersistentManifold& manifold) {
    const Proxy& a = Proxy::of(manifold.getBody0());
    const Proxy& b = Proxy::of(manifold.getBody1());
    Contact contact = a.contactWith(b);

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& found = manifold.getContactPoint(i);
        Contact::Point point{fromBullet(found.m_positionWorldOnA), fromBullet(found.m_normalWorldOnB),
                             found.getDistance()};
        if (point.gap > (contact.isTrigger() ? 0 : touchingGap)) continue;

        // Bullet puts a mesh second. Its triangles' edges would catch a car that slides from one to the next,
        // so each triangle pushes along its own normal only.
        if (const CollisionMesh* mesh = meshOf(b.collider)) {
            Vec3 face = b.pose.rotation * mesh->normalOf(found.m_index1);
            if (glm::dot(face, a.pose.position - fromBullet(found.m_positionWorldOnB)) < 0) face = -face;
            if (face == Vec3(0)) continue;
            point.gap *= std::max(glm::dot(face, point.normal), 0.0f);
            point.normal = face;
        }
        contact.pointStore[contact.pointCount++] = point;
    }
    return contact;
}

std::optional<RayHit> CollisionWorld::raycast(Vec3 origin, Vec3 direction, float length,
                                              const Filter& accepts) const {
    length = sane(length, 0, worldReach);
    const Vec3 end = origin + direction * length;
    if (end == origin || end != sane(end, -2 * worldReach, 2 * worldReach)) return std::nullopt;

    NearestAccepted nearest(origin, end, accepts);
    world_.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return RayHit{Proxy::of(nearest.m_collisionObject).collider, fromBullet(nearest.m_hitPointWorld),
                  fromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

}  // namespace cs
