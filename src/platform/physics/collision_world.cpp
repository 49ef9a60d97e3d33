/*
 * Keeps one Bullet collision object, a `Proxy`, for each live collider, and uses Bullet to find
 * contacts and cast rays, not to move anything. A proxy waits in `arriving_` until `followObjects`
 * gives it a shape and enters it; after that, those that are not fixed are moved there whenever
 * their pose changes. `findContacts` relies on the bodies from `findBodies` and the boxes from
 * `followObjects`, so both come first. It joins Bullet's manifolds with a cheaper overlap test for
 * convex triggers. Rays that fit in one ground column use a cached list of fixed colliders, which
 * is dropped whenever a fixed one comes or goes.
 */
#include "platform/physics/collision_world.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/convex_core.h"
#include "platform/physics/sanity.h"

namespace cs {

namespace {

constexpr float smallestSize = 0.001f;     // Metres.
constexpr float hullSkin = 0.02f;          // Metres. Bullet's quick test works only outside a shape's core.
constexpr float touchingGap = 0.02f;       // Metres. Solids this close count as touching.
constexpr float columnWidth = 8;           // Metres. A wheel's ray fits in one nearly always.
constexpr std::size_t mostColumns = 4096;  // Some megabytes. The cars of an island would keep adding them.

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

    // The sign goes first, so a mirrored scale still gives a size.
    static float size(float metres) { return sane(std::abs(metres), smallestSize, worldReach); }

    Made operator()(const Collider::Box& box) const {
        // Bullet wants half the extents: a box of 14 by 6 by 1 becomes 7, 3, 0.5.
        return std::make_unique<btBoxShape>(
            toBullet(sane(glm::abs(box.size * scale), smallestSize, worldReach) / 2.0f));
    }
    Made operator()(const Collider::Sphere& sphere) const {
        // A sphere cannot be stretched, so the largest of the three scales counts for all
        // directions.
        return std::make_unique<btSphereShape>(size(sphere.radius * std::max({scale.x, scale.y, scale.z})));
    }
    Made operator()(const Collider::Capsule& capsule) const {
        const float radius = size(capsule.radius * std::max(scale.x, scale.z));
        // Bullet's height runs between the centres of the caps: radius 0.5 and height 2 leave 1. A
        // capsule lower than its two caps becomes a sphere.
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
        // `addPoint` is told not to refresh the box each time; `recalcLocalAabb` does it once at
        // the end.
        addPoints();
        // Points inside the hull would be visited by every query of it. A flat or thin one keeps them all.
        shape->optimizeConvexHull();
        // Fewer than four points enclose no volume, so the reduced hull is thrown away and filled
        // again from the source points.
        if (shape->getNumPoints() < 4) {
            *shape = btConvexHullShape();
            // The assignment above replaced the margin along with the points.
            shape->setMargin(hullSkin);
            addPoints();
        }
        shape->recalcLocalAabb();
        return shape;
    }
    // Null tells `enter` to use the mesh's own shape. A collider without a mesh gets an empty
    // shape instead, so that `enter` has no null mesh to follow.
    Made operator()(const Asset<CollisionMesh>& mesh) const {
        return mesh ? nullptr : std::make_unique<btEmptyShape>();
    }
};

// Null for the other shapes, and also for a mesh collider whose asset is null.
const CollisionMesh* meshOf(const Collider& collider) {
    const auto* mesh = std::get_if<Asset<CollisionMesh>>(&collider.shape);
    return mesh ? mesh->get() : nullptr;
}

Pose poseOf(const Collider& collider) {
    const Object& object = collider.object();
    // The centre follows the object's scale at every call, whereas the shape's size is settled
    // when it enters.
    return sane(object.pose() * Pose{collider.centre * object.scale()});
}

}  // namespace

struct CollisionWorld::Proxy : btCollisionObject {
    Proxy(Collider& collider, std::uint64_t number) : collider(collider), number(number) {}

    // Holds because `enter` is the one place that adds objects to the world, and it adds proxies.
    static const Proxy& of(const btCollisionObject* object) { return static_cast<const Proxy&>(*object); }

    bool dynamic() const { return body && !body->kinematic; }

    // Two colliders without a body also count as having the same one, so they never meet, even if
    // one is a trigger. Between solids at least one body has to be dynamic: a kinematic one passes
    // through bare scenery.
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
        // The shapes are compared by their cores, without margins, so they overlap once the cores
        // are this close. Two hulls with skins of 0.02 m meet when their cores are 0.04 m apart.
        const btScalar reach = own->getMargin() + others->getMargin();
        // Either core may settle the question for the pair. An empty answer means undecided, and
        // if both give one, the full distance search below decides.
        for (const auto& [a, b] : {std::pair{this, &other}, std::pair{&other, this}}) {
            if (const std::optional<bool> meet =
                    a->core->meets(a->getWorldTransform(), *b->core, b->getWorldTransform(), reach))
                return *meet;
        }
        btGjkEpaSolver2::sResults cores;
        const bool apart =
            btGjkEpaSolver2::Distance(own, getWorldTransform(), others, other.getWorldTransform(),
                                      toBullet(pose.position - other.pose.position), cores);
        // `Distance` returns false when the cores themselves overlap, and then there is no
        // distance to read.
        return !apart || cores.distance <= reach;
    }

    Contact contactWith(const Proxy& other) const {
        // The key is sorted, so a pair has the same one whichever way round Bullet lists it. The
        // sides are not sorted: `a` is this proxy, which the direction of the normals depends on.
        return {std::minmax(number, other.number), {&collider, body}, {&other.collider, other.body}};
    }

    Collider& collider;
    const std::uint64_t number;
    // Null until `findBodies` has run, for a fixed collider, and where there is no body.
    RigidBody* body = nullptr;
    // As last handed to Bullet; `followObjects` compares with it to see what has moved.
    Pose pose;
    // Null if the shape belongs to a mesh.
    std::unique_ptr<btCollisionShape> ownShape;
    std::optional<ConvexCore> core;  ///< For a convex shape.
    bool fixed = false;              ///< Never moves, from when it enters.
};

struct CollisionWorld::Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    // Replaces Bullet's own rule. Pairs that are merely sensed are refused here and picked up by
    // `addOverlaps`, so none is reported by both.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return Proxy::of(a).meets(Proxy::of(b)) && !Proxy::of(a).onlySenses(Proxy::of(b));
    }
};

struct CollisionWorld::NearestAccepted : btCollisionWorld::ClosestRayResultCallback {
    NearestAccepted(Vec3 from, Vec3 to, const Filter& accepts)
        : ClosestRayResultCallback(toBullet(from), toBullet(to)),
          accepts(accepts),
          rayMin(toBullet(glm::min(from, to))),
          rayMax(toBullet(glm::max(from, to))) {}

    // The caller's filter decides alone; Bullet's groups and masks are not consulted for rays.
    bool needsCollision(btBroadphaseProxy* candidate) const override {
        return accepts(Proxy::of(static_cast<btCollisionObject*>(candidate->m_clientObject)).collider);
    }

    /// What the broadphase and then Bullet's test of a single collider would do, for a proxy whose box the
    /// ray may cross. A mesh's `patch` stands in for its whole tree.
    void test(Proxy& proxy, const MeshPatch* patch = nullptr) {
        const btBroadphaseProxy& box = *proxy.getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(rayMin, rayMax, box.m_aabbMin, box.m_aabbMax)) return;
        if (!needsCollision(proxy.getBroadphaseHandle())) return;
        const btTransform& pose = proxy.getWorldTransform();
        if (!patch) {
            btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), m_rayFromWorld),
                                            btTransform(btMatrix3x3::getIdentity(), m_rayToWorld), &proxy,
                                            proxy.getCollisionShape(), pose, *this);
            return;
        }
        // The ray moves into the mesh's frame rather than the triangles into the world. The pose
        // has no scale, so fractions along the ray mean the same in both frames.
        const btTransform toMesh = pose.inverse();
        Bridge bridge(toMesh * m_rayFromWorld, toMesh * m_rayToWorld, *this, proxy);
        // Starts from the nearest hit so far, so triangles beyond it are passed over.
        bridge.m_hitFraction = m_closestHitFraction;
        patch->raycast(bridge.m_from, bridge.m_to, bridge);
    }

    /// Hands a triangle's hit on, as Bullet does from a mesh's tree.
    struct Bridge : btTriangleRaycastCallback {
        Bridge(const btVector3& from, const btVector3& to, NearestAccepted& nearest, const Proxy& mesh)
            : btTriangleRaycastCallback(from, to, nearest.m_flags), nearest(nearest), mesh(mesh) {}

        btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
            btCollisionWorld::LocalShapeInfo where{part, triangle};
            btCollisionWorld::LocalRayResult hit(&mesh, &where, mesh.getWorldTransform().getBasis() * normal,
                                                 fraction);
            // The normal was turned into the world's frame above, which is what `true` states. The
            // returned fraction shortens the ray for the triangles still to come.
            return nearest.addSingleResult(hit, true);
        }

        NearestAccepted& nearest;
        const Proxy& mesh;
    };

    const Filter& accepts;
    const btVector3 rayMin;
    const btVector3 rayMax;
};

CollisionWorld::CollisionWorld()
    : configuration_(smallPools()),
      dispatcher_(std::make_unique<Dispatcher>(&configuration_)),
      world_(dispatcher_.get(), &broadphase_, &configuration_) {
    // Pairs are looked for once a step, for all bodies at once, rather than after each body that moves.
    broadphase_.m_deferedcollide = true;
}

CollisionWorld::~CollisionWorld() = default;

// Numbers count up and are not reused. A collider that is switched off and on again gets a new
// one, so its contacts have new keys and begin afresh.
void CollisionWorld::add(Collider& collider) {
    auto& proxy = proxies_[&collider] = std::make_unique<Proxy>(collider, ++added_);
    arriving_.push_back(proxy.get());
}

// The collider must have been added before, or there is no entry to take out. The local pointer
// keeps the proxy alive until every list has let go of it.
void CollisionWorld::remove(Collider& collider) {
    const std::unique_ptr<Proxy> proxy = std::move(proxies_.extract(&collider).mapped());
    // One that is still arriving has no handle, since the world does not know it yet.
    if (proxy->getBroadphaseHandle()) world_.removeCollisionObject(proxy.get());
    // Columns hold plain pointers to fixed proxies, which would dangle after this.
    if (proxy->fixed) columns_.clear();
    std::erase(arriving_, proxy.get());
    std::erase(movable_, proxy.get());
}

void CollisionWorld::findBodies() {
    // Arriving colliders are included, so this may run before `followObjects`. Fixed ones that
    // have entered are in neither list and keep their null body.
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
        // Stores the new pose and compares the old one, so whatever stood still costs no update of
        // its box.
        if (std::exchange(proxy->pose, pose) == pose) continue;
        proxy->setWorldTransform(toBullet(pose));
        world_.updateSingleAabb(proxy);
    }
}

void CollisionWorld::enter(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    proxy.ownShape = std::visit(ShapeMaker{collider.object().scale()}, collider.shape);
    // Without a shape of its own the proxy is for a mesh that exists, so `meshOf` is not null
    // here.
    proxy.setCollisionShape(proxy.ownShape ? proxy.ownShape.get() : &meshOf(collider)->shape());
    if (const btCollisionShape* shape = proxy.getCollisionShape(); shape->isConvex())
        proxy.core.emplace(static_cast<const btConvexShape&>(*shape));
    proxy.pose = poseOf(collider);
    proxy.setWorldTransform(toBullet(proxy.pose));

    // Copied once, so a later change of the collider's field does not move the proxy between the
    // lists.
    proxy.fixed = collider.fixed;
    if (proxy.fixed) {
        // The mask leaves out the static group, so two fixed colliders never even form a pair.
        world_.addCollisionObject(&proxy, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
        // Columns gathered earlier do not know of this collider.
        columns_.clear();
    } else {
        world_.addCollisionObject(&proxy);
        movable_.push_back(&proxy);
    }
}

std::vector<Contact> CollisionWorld::findContacts() {
    // The boxes are taken as they stand, so `followObjects` has to run after objects move.
    world_.computeOverlappingPairs();
    dispatcher_->dispatchAllCollisionPairs(world_.getPairCache(), world_.getDispatchInfo(),
                                           dispatcher_.get());

    std::vector<Contact> contacts;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // A manifold outlives the step that filled it. The pair may have stopped counting since,
        // say because both now belong to one body, so the rule is asked again.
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
        // The order matters: `overlaps` reads both cores, which exist for convex shapes only, and
        // `onlySenses` makes sure of that. It is also the costliest test.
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
        // Bullet also keeps points that are still slightly apart. A solid 0.015 m away counts as
        // touching; a trigger needs a gap of 0 or less.
        if (point.gap > (contact.isTrigger() ? 0 : touchingGap)) continue;

        // Bullet puts a mesh second. Its triangles' edges would catch a car that slides from one to the next,
        // so each triangle pushes along its own normal only.
        if (const CollisionMesh* mesh = meshOf(b.collider)) {
            Vec3 face = b.pose.rotation * mesh->normalOf(found.m_index1);
            // Both sides are solid, so the normal is turned to the side where the centre of `a`
            // lies.
            if (glm::dot(face, a.pose.position - fromBullet(found.m_positionWorldOnB)) < 0) face = -face;
            if (face == Vec3(0)) continue;
            // The gap was measured along Bullet's normal, so only its share along the face counts:
            // at 60 degrees between the two, -0.1 becomes -0.05. From 90 degrees on it is 0.
            point.gap *= std::max(glm::dot(face, point.normal), 0.0f);
            point.normal = face;
        }
        // A Bullet manifold holds at most four points, as many as `pointStore`.
        contact.pointStore[contact.pointCount++] = point;
    }
    return contact;
}

std::optional<RayHit> CollisionWorld::raycast(Vec3 origin, Vec3 direction, float length,
                                              const Filter& accepts) {
    length = sane(length, 0, worldReach);
    const Vec3 end = origin + direction * length;
    // A ray without length hits nothing. An end with a NaN is refused as well, since it differs
    // from itself.
    if (end == origin || end != sane(end, -2 * worldReach, 2 * worldReach)) return std::nullopt;

    NearestAccepted nearest(origin, end, accepts);
    if (const Column* column = columnHolding(nearest.rayMin, nearest.rayMax)) {
        for (const auto& [proxy, patch] : *column) nearest.test(*proxy, patch ? &*patch : nullptr);
        // Columns list fixed colliders, so the moving ones are tried one by one. All tests share
        // the nearest hit so far.
        for (Proxy* proxy : movable_) nearest.test(*proxy);
    } else {
        world_.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    }
    if (!nearest.hasHit()) return std::nullopt;
    return RayHit{Proxy::of(nearest.m_collisionObject).collider, fromBullet(nearest.m_hitPointWorld),
                  fromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

const CollisionWorld::Column* CollisionWorld::columnHolding(const btVector3& lowest,
                                                            const btVector3& highest) {
    const auto cell = [](btScalar metres) {
        // Rounds down on both sides of zero: x = 17 lies in cell 2, x = -3 in cell -1.
        return static_cast<std::int32_t>(std::floor(metres / columnWidth));
    };
    const std::int32_t x = cell(lowest.x());
    const std::int32_t z = cell(lowest.z());
    // A ray across a border belongs to no single column, and the caller searches the whole world
    // instead.
    if (cell(highest.x()) != x || cell(highest.z()) != z) return nullptr;

    // Each cell passes through 32 unsigned bits, so a negative z cannot spill into the half of x:
    // x = 1, z = -1 gives 0x00000001FFFFFFFF.
    const std::uint64_t key =
        std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z);
    if (columns_.size() == mostColumns && !columns_.contains(key)) columns_.clear();
    const auto [found, isNew] = columns_.try_emplace(key);
    if (isNew) {
        struct Gather : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* box) override {
                auto* proxy = static_cast<Proxy*>(box->m_clientObject);
                if (proxy->fixed) found.push_back(proxy);
                return true;
            }
            std::vector<Proxy*> found;
        } gather;
        const auto edge = [](std::int32_t cell) { return static_cast<btScalar>(cell) * columnWidth; };
        // As far up and down as `raycast` lets a ray end.
        const btVector3 low(edge(x), -2 * worldReach, edge(z));
        const btVector3 high(edge(x + 1), 2 * worldReach, edge(z + 1));
        broadphase_.aabbTest(low, high, gather);
        // The order of the tree's answer would otherwise decide which collider is tested first.
        std::ranges::sort(gather.found, {}, &Proxy::number);

        for (Proxy* proxy : gather.found) {
            // Stays empty for other shapes, which `test` then hands to Bullet whole.
            std::optional<MeshPatch>& patch = found->second.emplace_back(InColumn{proxy, {}}).patch;
            if (const CollisionMesh* mesh = meshOf(proxy->collider)) {
                // A metre more than the column, so that no rounding on the way into the mesh's frame matters.
                btVector3 meshLow;
                btVector3 meshHigh;
                btTransformAabb(low, high, 1, proxy->getWorldTransform().inverse(), meshLow, meshHigh);
                patch.emplace(*mesh, meshLow, meshHigh);
            }
        }
    }
    // Good until the columns are next cleared, so the caller must not keep it.
    return &found->second;
}

}  // namespace cs
