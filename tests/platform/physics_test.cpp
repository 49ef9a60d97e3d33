/*
 * Drops, throws, teleports and abuses bodies in a small game world, then checks where they end up
 * and which contact events they raise. Tests on PhysicsTest build their objects with addBody and
 * addBox, put a Witness on those whose events matter, step the game with play and compare what
 * takeEvents hands over. Loops that reuse a place destroy their bodies and play a frame before the
 * next round, so that rounds do not meet. The expected figures follow from a step of 0.02 s,
 * gravity of 9.81 m/s² and the 10 kg that addBody sets.
 */
#include "platform/physics/physics.h"

#include <cfloat>

#include "platform/physics/wheel_collider.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Notes "<own name> <event> <other's name>" for every enter and exit.
class Witness : public Component {
public:
    // Only a reference is kept, so the list has to outlive the component.
    explicit Witness(Lines& lines) : lines_(lines) {}

    // Called after the line is noted, for tests that look into the contact itself; it may stay
    // empty.
    std::function<void(const Collision&)> onHit;
    // Counted and not noted, since a resting contact reports step after step and would swamp the
    // list.
    int stays = 0;

    void onTriggerEnter(Collider& other) override { note("enters", other); }
    void onTriggerExit(Collider& other) override { note("leaves", other); }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& collision) override { note("parts from", collision.other); }
    void onCollisionEnter(const Collision& collision) override {
        note("hits", collision.other);
        if (onHit) onHit(collision);
    }

private:
    // Both names are those of the objects that carry the components, so the same contact reads
    // differently from a body and from the child that holds its collider.
    void note(std::string_view event, const Collider& other) {
        lines_.push_back(fmt::format("{} {} {}", object().name, event, other.object().name));
    }

    Lines& lines_;
};

class PhysicsTest : public testing::Test {
protected:
    /// A body of 10 kg, with its collider on a child.
    RigidBody& addBody(const std::string& name, Vec3 position,
                       Collider::Shape shape = Collider::Box{Vec3(1)}) {
        Object& object = game.scene().create(name, {position});
        // Tests rely on this suffix in the lines they expect, such as "line enters car shape", to
        // tell the collider from its body.
        object.addChild(name + " shape").add<Collider>(std::move(shape));
        auto& body = object.add<RigidBody>();
        body.mass = 10;
        return body;
    }

    Collider& addBox(const std::string& name, Vec3 position, Vec3 size, bool isTrigger = false) {
        auto& collider = game.scene().create(name, {position}).add<Collider>(Collider::Box{size});
        collider.isTrigger = isTrigger;
        return collider;
    }

    // Searches below the body, where addBody has put the collider; the dereference needs one to be
    // there.
    static Collider& shapeOf(const RigidBody& body) { return *body.object().getInChildren<Collider>(); }
    Witness& watch(const Component& component) { return component.object().add<Witness>(events); }
    // Leaves the list empty, so that a check sees only what happened since the one before.
    Lines takeEvents() { return std::exchange(events, {}); }

    // Declared before the game and so destroyed after it, because the witnesses in the scene hold
    // references to this list.
    Lines events;
    TestGame game;
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheGround) {
    // The height is that of the object's origin at rest, which is how far the shape reaches below
    // it. The hull's base lies at -0.2, so 0.22 with the tolerance of 0.02 lets it rest up to 0.04
    // above the ground.
    const struct {
        Collider::Shape shape;
        float height;
    } cases[] = {{Collider::Box{{2, 1, 2}}, 0.5f},
                 {Collider::Sphere{0.3f}, 0.3f},
                 {Collider::Capsule{0.4f, 0.8f}, 0.4f},
                 {Collider::Hull{{{-1, -0.2f, -1}, {1, -0.2f, -1}, {0, -0.2f, 1}, {0, 1, 0}}}, 0.22f}};
    addGround(game.scene(), {}, 50);
    for (const auto& [shape, height] : cases) {
        SCOPED_TRACE(shape.index());
        RigidBody& body = addBody("body", {0, 2, 0}, shape);
        game.play(4);
        EXPECT_NEAR(body.object().position().y, height, 0.02f);
        EXPECT_LT(body.speed(), 0.05f);
        body.object().destroy();
        // The old body has to be gone before the next one is dropped in the same place.
        game.playFrames();
    }
}

TEST_F(PhysicsTest, ForcesImpulsesAndDragActAsTheirUnitsSay) {
    RigidBody& body = addBody("body", {});
    body.inertiaPerKg = {1, 2, 1};
    body.centreOfMass = {0, 0, 1};
    // The impulse of 20 on 10 kg gives 2 m/s. It acts 2 m in front of the centre of mass, at z = 3
    // against z = 1, so its moment is 2 * 20 = 40; the inertia about y is 2 * 10 = 20, which gives
    // 2 rad/s.
    body.addImpulseAt({20, 0, 0}, {0, 0, 3});
    EXPECT_FLOAT_EQ(body.velocity.x, 2);
    EXPECT_FLOAT_EQ(body.angularVelocity.y, 2);

    // Over one step of 0.02 s, 500 N on 10 kg adds 500 / 10 * 0.02 = 1 m/s. The arm of 1 m along x
    // turns the body the other way: -500 / 20 * 0.02 = -0.5 rad/s, which takes the spin from 2 to
    // 1.5.
    body.addForceAt({0, 0, 500}, {1, 0, 1});
    game.play(1);
    EXPECT_NEAR(body.velocity.z, 1, 1e-3f) << "a force lasts one step";
    EXPECT_NEAR(body.angularVelocity.y, 1.5f, 1e-3f);
    EXPECT_NEAR(body.velocity.y, -9.81f, 0.01f);
    // The centre of mass started at x = 0 and has moved at 2 m/s for one second, while the
    // object's origin circles round it.
    EXPECT_NEAR(body.worldCentreOfMass().x, 2, 0.01f) << "it turns about its centre of mass";

    body.drag = 1;
    game.play(1);
    // Drag of 1 slows a body by a factor of e per second. The tolerance leaves room for doing this
    // in steps: 2 * 0.98^50 is 0.728 and 2 / e is 0.736.
    EXPECT_NEAR(body.velocity.x, 2 / std::numbers::e, 0.02f);
}

TEST_F(PhysicsTest, ACollisionReachesTheColliderAndItsBodyOnceEach) {
    watch(addGround(game.scene()));
    RigidBody& body = addBody("ball", {0, 0.6f, 0}, Collider::Sphere{0.5f});
    body.velocity = {0, -10, 0};
    // Switched off, yet its lines are expected below: contact events reach disabled components
    // too.
    watch(shapeOf(body)).setEnabled(false);
    Witness& witness = watch(body);
    // These checks run only if there is a hit, which the list of events below makes sure of. The
    // normal points from the ground towards the ball. Gravity adds a little to the 10 m/s before
    // the impact, and an impulse of 103 is 10 kg times 10.3 m/s, so the ball is stopped without a
    // bounce.
    witness.onHit = [](const Collision& hit) {
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        EXPECT_NEAR(hit.point.y, 0, 0.25f);
        EXPECT_NEAR(hit.impactSpeed, 10.3f, 0.3f);
        EXPECT_NEAR(hit.impulse, 103, 3);
    };
    game.play(1);
    // The order is part of the check: the collider hears first, then its body, then the other
    // side. The ground names the collider it was hit by, not the body.
    EXPECT_THAT(takeEvents(),
                ElementsAre("ball shape hits ground", "ball hits ground", "ground hits ball shape"));
    // One second has 50 steps, so the contact has to last through nearly all of them without a
    // break.
    EXPECT_GT(witness.stays, 45);

    // A jump away has to end the contact like any other parting, with one line for each of the
    // three that heard the hit.
    body.object().setPosition({0, 50, 0});
    game.play(0.1);
    EXPECT_THAT(takeEvents(), ElementsAre("ball shape parts from ground", "ball parts from ground",
                                          "ground parts from ball shape"));
}

TEST_F(PhysicsTest, NothingFastPassesAThinTriggerWallOrFloorUnnoticed) {
    addGround(game.scene());
    addWall(game.scene(), {{-50, 0, 30}, {50, 0, 30}});
    // At 70 m/s a body covers 1.4 m in a step, so it could easily be on one side of this 0.02 m
    // sheet in one step and past it in the next. The starts below spread over those 1.4 m in parts
    // of 0.2 m.
    watch(addBox("line", {0, 1, 15}, {20, 6, 0.02f}, true));
    // Each start meets them at another point of a step.
    for (float start = 0; start < 1.4f; start += 0.2f) {
        RigidBody& flying = addBody("car", {0, 2, start}, Collider::Sphere{0.4f});
        // Falls at z = 0, well clear of the line at z = 15, so that only the car can set it off.
        RigidBody& falling = addBody("stone", {9, 10 + start, 0}, Collider::Sphere{0.4f});
        flying.velocity = {0, 0, 70};
        falling.velocity = {0, -70, 0};
        game.play(1);
        EXPECT_THAT(takeEvents(), ElementsAre("line enters car shape", "line leaves car shape"));
        // The wall stands at z = 30 and the sphere's radius is 0.4, so it is stopped at 29.6. The
        // stone likewise ends one radius above the ground.
        EXPECT_NEAR(flying.object().position().z, 29.6f, 0.1f);
        EXPECT_NEAR(falling.object().position().y, 0.4f, 0.05f);
        flying.object().destroy();
        falling.object().destroy();
        game.playFrames();
    }
}

TEST_F(PhysicsTest, TriggersWorkCarriedMovedAndSwitched) {
    addWall(game.scene(), {{-5, 0, 10}, {5, 0, 10}});
    RigidBody& body = addBody("car", {0, 1, 0});
    body.kinematic = true;
    // The sensor reaches from 2 to 4 m in front of the car, while the car's own box ends at 0.5 m.
    body.object().addChild("sensor", {{0, 0, 3}}).add<Collider>(Collider::Sphere{1}).isTrigger = true;
    watch(body);
    Collider& zone = addBox("zone", {0, 1, 50}, Vec3(2), true);
    // Makes the change, gives the physics five steps to notice it and returns just the events that
    // came of it.
    const auto eventsAfter = [&](const std::function<void()>& change) {
        change();
        game.play(0.1);
        return takeEvents();
    };

    EXPECT_THAT(eventsAfter([] {}), IsEmpty()) << "a body does not set off its own trigger";
    EXPECT_THAT(eventsAfter([&] {
                    // Puts the sensor's centre at z = 9.5, so that it reaches through the wall at
                    // 10 while the car's box ends at 7. The car hears of it although the trigger
                    // sits on its child.
                    body.object().setPosition({0, 1, 6.5f});
                }),
                ElementsAre("car enters wall"));
    // The zone now spans z from 5 to 7 and holds the car's box, but stays clear of the sensor,
    // which begins at 8.5.
    EXPECT_THAT(eventsAfter([&] { zone.object().setPosition({0, 1, 6}); }), ElementsAre("car enters zone"));
    EXPECT_THAT(eventsAfter([&] { zone.setEnabled(false); }), ElementsAre("car leaves zone"));
    EXPECT_THAT(eventsAfter([&] { zone.setEnabled(true); }), ElementsAre("car enters zone"));
    // Unlike switching the zone off, destroying it sends no exit: code that counts enters and
    // exits cannot rely on a pair here.
    EXPECT_THAT(eventsAfter([&] { zone.object().destroy(); }), IsEmpty());
}

TEST_F(PhysicsTest, BodiesShareMomentumButAKinematicOneIsNeverPushed) {
    for (const bool kinematic : {false, true}) {
        // The boxes are 10 m tall because there is no ground: the striker falls about 0.4 m during
        // the test and still has to meet a kinematic target that stays up.
        RigidBody& striker = addBody("striker", {0, 0, 0}, Collider::Box{{1, 10, 1}});
        RigidBody& target = addBody("target", {2, 0, 0}, Collider::Box{{1, 10, 1}});
        target.kinematic = kinematic;
        striker.velocity.x = 10;
        game.play(0.3);
        // The gap of 1 m is closed in 0.1 s. Two equal masses then go on together at 5 m/s, and in
        // the remaining 0.2 s the target moves 1 m, from 2 to 3.
        EXPECT_NEAR(striker.velocity.x, kinematic ? 0 : 5, 0.3f);
        EXPECT_NEAR(target.object().position().x, kinematic ? 2 : 3, 0.2f);
        striker.object().destroy();
        target.object().destroy();
        game.playFrames();
    }
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderThatItAsksFor) {
    constexpr Layer special{firstGameLayer};
    addBox("trigger", {0, 0, 3}, Vec3(2), true);
    addBox("special", {0, 0, 6}, Vec3(2)).object().layer = special;
    addWall(game.scene(), {{-5, 0, 9}, {5, 0, 9}});

    // Distances are to the near faces: a cube 2 m wide centred at z = 3 is met at 2, and the one
    // centred at 6 is met at 5.
    const struct {
        float length;
        LayerMask layers;
        Triggers triggers;
        std::string name;
        float distance;
    } cases[] = {{20, LayerMask::all(), Triggers::Hit, "trigger", 2},
                 {20, LayerMask::all(), Triggers::Ignore, "special", 5},
                 {20, LayerMask::allBut({special}), Triggers::Ignore, "wall", 9},
                 {INFINITY, {special}, Triggers::Hit, "special", 5}};
    Physics& physics = game.engine().physics();
    for (const auto& ray : cases) {
        // The direction is 7 long on purpose: distances must come out in metres and not in lengths
        // of the direction.
        const std::optional<RayHit> hit =
            physics.raycast({}, {0, 0, 7}, ray.length, ray.layers, ray.triggers);
        ASSERT_TRUE(hit) << ray.name;
        EXPECT_EQ(hit->collider->object().name, ray.name);
        EXPECT_NEAR(hit->distance, ray.distance, 0.02f);
        EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    }
    // With the default arguments the trigger at 2 m does not count, and 4.9 m ends just short of
    // the next face at 5.
    EXPECT_FALSE(physics.raycast({}, axis::forward, 4.9f));
    // A ray without a direction, or from a start that is not a number, finds nothing instead of
    // failing.
    EXPECT_FALSE(physics.raycast({}, {}, 20));
    EXPECT_FALSE(physics.raycast(Vec3(NAN), axis::forward, 20));
}

TEST_F(PhysicsTest, AShortRayFindsTheGroundAsItIsNow) {
    // A slope of 1 in 10, turned about the vertical, so that the ground has a frame of its own.
    const Pose slope{{3, 1, -2},
                     glm::angleAxis(radians(40.0f), axis::up) * euler(degrees(std::atan(0.1f)), 0, 0)};
    addGround(game.scene(), slope, 60);
    Physics& physics = game.engine().physics();
    // The ray runs from y = 12 down to y = -8, which covers the slope at the spots below: 58 m
    // out, 1 in 10 makes at most 5.8 m of height.
    const auto groundAt = [&](float x, float z) {
        const std::optional<RayHit> hit = physics.raycast({x, 12, z}, -axis::up, 20);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    };
    // Solves the plane's equation for the height: the offset is taken level with the slope's
    // origin, and its part along the normal, divided by normal.y, is how far the surface lies
    // below that level.
    const auto slopeAt = [&](float x, float z) {
        const Vec3 normal = slope.rotation * axis::up;
        return slope.position.y - glm::dot(normal, Vec3{x, slope.position.y, z} - slope.position) / normal.y;
    };
    for (const Vec2 spot : {Vec2{0, 0}, Vec2{7.99f, -8}, Vec2{-31, 17}, Vec2{44, 39}}) {
        ASSERT_TRUE(groundAt(spot.x, spot.y)) << spot.x << " " << spot.y;
        EXPECT_NEAR(*groundAt(spot.x, spot.y), slopeAt(spot.x, spot.y), 0.001f);
    }
    // About 112 m from the ground's centre and past its edge, whereas (44, 39), at 58 m, is still
    // on it.
    EXPECT_FALSE(groundAt(80, 80));

    // What comes and goes is found where the ground has been looked at before.
    Collider& block = addBox("block", {-31, 8, 17}, Vec3(2));
    block.fixed = true;
    game.playFrames();
    // The block's centre is at 8 and it is 2 m high, so its top hides the slope at a spot that was
    // probed above.
    EXPECT_NEAR(*groundAt(-31, 17), 9, 0.001f);
    block.object().destroy();
    game.playFrames();
    EXPECT_NEAR(*groundAt(-31, 17), slopeAt(-31, 17), 0.001f);
}

TEST_F(PhysicsTest, AHullTriggerSensesWhatIsInItAndNotWhatIsBesideIt) {
    // A bend of road 12 m wide, as a hull of its two edges, from 1 m under the road to 3 m over it.
    Collider::Hull bend;
    // Seven directions with two radii and two heights make 28 points. A hull is convex, so its
    // inner side is the straight line x + z = 24 and not the arc of radius 24.
    for (float degrees = 0; degrees <= 90; degrees += 15) {
        const Vec3 out{std::cos(radians(degrees)), 0, std::sin(radians(degrees))};
        for (const float radius : {24.0f, 36.0f}) {
            for (const float height : {-1.0f, 3.0f}) bend.points.push_back(out * radius + axis::up * height);
        }
    }
    const Pose zonePose{{5, 0, -3}, euler(0, 20, 0)};
    Collider& zone = game.scene().create("zone", zonePose).add<Collider>(bend);
    zone.isTrigger = zone.fixed = true;

    const Collider::Hull car{{{-1, 0, -2}, {1, 0, -2}, {-1, 0, 2}, {1, 0, 2}, {-1, 1.2f, -2}, {1, 1.2f, 2}}};
    const struct {
        std::string place;
        Pose pose;  ///< In the zone's frame.
        Collider::Shape shape;
        bool senses;
    } cases[] = {
        {"deep in", {{0, 0.5f, 30}}, car, true},
        {"half in", {{0, 0.5f, 36}}, car, true},
        {"beyond the outer edge", {{0, 0.5f, 38.1f}}, car, false},
        {"inside the bend", {{10, 0.5f, 10}}, car, false},
        {"over the roof", {{0, 3.3f, 30}}, Collider::Sphere{0.2f}, false},
        {"touching the roof", {{0, 3.19f, 30}}, Collider::Sphere{0.2f}, true},
        {"past an end", {{25, 0.5f, -6}, euler(0, 45, 0)}, car, false},
    };
    for (const auto& [place, pose, shape, senses] : cases) {
        RigidBody& body = addBody(place, zonePose.toWorld(pose.position), shape);
        // Turned along with the zone, so that the cases can be given in the zone's own frame.
        body.object().setRotation(zonePose.rotation * pose.rotation);
        // Keeps the body where the case puts it, with no falling during the steps.
        body.kinematic = true;
        watch(body);
        game.play(0.1);
        EXPECT_EQ(takeEvents(), senses ? Lines{place + " enters zone"} : Lines{}) << place;
        body.object().destroy();
        game.playFrames();
        // Throws away whatever the removal may have noted, so that it cannot turn up in the next
        // case.
        takeEvents();
    }
}

TEST_F(PhysicsTest, AbsurdValuesLeaveTheWorldWorking) {
    addGround(game.scene(), {}, 50);
    using Abuse = void (*)(RigidBody&, WheelCollider&, float);
    // Each entry sets one group of values to the absurd number. They capture nothing, which lets
    // them convert to plain function pointers.
    const Abuse abuses[] = {
        [](RigidBody& body, WheelCollider&, float x) { body.mass = body.inertiaPerKg.x = body.drag = x; },
        [](RigidBody& body, WheelCollider&, float x) { body.velocity = body.angularVelocity = Vec3(x); },
        [](RigidBody& body, WheelCollider&, float x) { body.addForceAt(Vec3(x), Vec3(x)); },
        [](RigidBody& body, WheelCollider&, float x) {
            // None of these is a unit quaternion, and the one of zeros cannot even be normalised.
            body.object().setPose({Vec3(x), Quat(x, x, x, x)});
        },
        [](RigidBody& body, WheelCollider&, float x) {
            body.object().add<Collider>(Collider::Sphere{x}, Vec3(x));
        },
        [](RigidBody&, WheelCollider& wheel, float x) {
            wheel.motorTorque = wheel.brakeTorque = wheel.steerAngle = x;
        },
        [](RigidBody&, WheelCollider& wheel, float x) {
            wheel.sidewaysFriction = wheel.forwardFriction = {x, x, x, x, x};
        },
        [](RigidBody&, WheelCollider& wheel, float x) {
            wheel.radius = wheel.inertia = wheel.suspension.spring = x;
        }};

    for (const float absurd : {NAN, INFINITY, FLT_MAX, -FLT_MAX, 0.0f}) {
        for (const Abuse& abuse : abuses) {
            SCOPED_TRACE(fmt::format("abuse {} with {}", &abuse - abuses, absurd));
            RigidBody& body = addBody("victim", {0, 0.5f, 0});
            abuse(body, body.object().add<WheelCollider>(), absurd);
            game.play(0.1);
            // One sum is enough, as a NaN or an infinity in either part makes the whole not
            // finite.
            EXPECT_TRUE(std::isfinite(glm::length(body.object().position()) + body.speed()));
            body.object().destroy();
            game.playFrames();
        }
    }
    // Whatever the victims did must not linger: an ordinary box added afterwards still has to fall
    // and rest at half its height.
    const RigidBody& latecomer = addBody("latecomer", {0, 1, 0});
    game.play(2);
    EXPECT_NEAR(latecomer.object().position().y, 0.5f, 0.02f);
}

TEST(Physics, ABrokenMeshIsRefused) {
    EXPECT_THROW(CollisionMesh({}, {}), SceneError);
    // Three corners allow the indices 0 to 2, so 3 points past the end.
    EXPECT_THROW(CollisionMesh({{}, {}, {}}, {0, 1, 3}), SceneError);
    EXPECT_THROW(CollisionMesh({{}, {}, Vec3(NAN)}, {0, 1, 2}), SceneError);
}

TEST(Physics, AMeshCutIntoPiecesHoldsUpWhatTheWholeDid) {
    // A strip of four squares of 10 m, each of two triangles, cut into pieces of 20 m.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    for (int square = 0; square < 4; ++square) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        const float x = 10.0f * square;
        corners.insert(corners.end(), {{x, 0, 0}, {x + 10, 0, 0}, {x, 0, 10}, {x + 10, 0, 10}});
        // Both triangles are wound so that the cross product of their edges points up, the side on
        // which the boxes land.
        indices.insert(indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    const std::vector<Asset<CollisionMesh>> pieces = CollisionMesh::inPieces(corners, indices, 20);
    // The strip is 40 m long, so pieces of 20 m hold two squares each.
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_THROW(CollisionMesh::inPieces(corners, {0, 1, 99}, 20), SceneError);

    TestGame game;
    Object& ground = game.scene().create("ground");
    for (const Asset<CollisionMesh>& piece : pieces) ground.add<Collider>(piece).fixed = true;
    // The box at 5 stands on the first piece, those at 25 and 35 on the second.
    for (const float x : {5.0f, 25.0f, 35.0f}) {
        Object& box = game.scene().create("box", {{x, 1, 5}});
        box.add<RigidBody>();
        box.add<Collider>(Collider::Box{{1, 1, 1}});
    }
    game.play(2);
    for (const Ref<RigidBody>& box : game.scene().findAll<RigidBody>())
        EXPECT_NEAR(box->object().position().y, 0.5f, 0.02f);
}

TEST(Physics, TwoGamesSideBySidePileUpTheSameHeap) {
    TestGame games[2];
    Lines events[2];
    for (int i = 0; i < 2; ++i) addGround(games[i].scene());
    for (int box = 0; box < 20; ++box) {
        // The games take turns within one process, so state shared between them, or an order that
        // depends on memory addresses, would show up as a difference.
        for (int i = 0; i < 2; ++i) {
            const Pose pose{{0.1f * box, 3, 0}, euler(17.0f * box, 0, 31.0f * box)};
            Object& object = games[i].scene().create(std::to_string(box), pose);
            object.add<RigidBody>();
            object.add<Collider>(Collider::Box{{1, 0.4f, 1}});
            object.add<Witness>(events[i]);
            games[i].play(0.4);
        }
    }
    // Guards against two empty or nearly empty lists passing as equal.
    EXPECT_GT(events[0].size(), 60u);
    EXPECT_EQ(events[0], events[1]);
    // Compared exactly and without a tolerance: the two runs must agree to the last bit.
    EXPECT_EQ(games[0].scene().roots().back()->pose(), games[1].scene().roots().back()->pose());
}

}  // namespace
}  // namespace cs
