/*
 * Builds the night yard's models in code from boxes, cylinders, ellipsoids and flat faces. The
 * helpers from barn to pumpkinAt add their shapes to a builder passed in by the caller, so the
 * whole yard ends up as one mesh. The functions from yard to monster each fill a builder of their
 * own and return the finished mesh, and yardMeshes hands them to the assets under a name each. Bob
 * then moves an object about the position it had at its start.
 */
#include "scenes/quest/yard_models.h"

#include "content/modelling/mesh_builder.h"
#include "content/props/lighting.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace cs {

namespace {

constexpr Color grass = Color::hex(0x34503a), mud = Color::hex(0x4a3d30);
constexpr Color plank = Color::hex(0x5e4230), darkPlank = Color::hex(0x44301f), roof = Color::hex(0x3a2f35);
// The glow is shared by the lamps, the light over the barn doors and the pumpkins' faces, so a
// change here shows in all three.
constexpr Color post = Color::hex(0x26221f), lampGlow = Color::hex(0xffb347);
constexpr Color pine = Color::hex(0x1d3828), trunk = Color::hex(0x2e211a);
constexpr Color pumpkin = Color::hex(0xff7a1a), stem = Color::hex(0x3b5a24);

// A box is given by its centre and full size, so walls 5 high are centred at 2.5 to stand on the
// ground. The front faces -z: the wall ends at -3.5, and the doors, 0.1 thick about -3.55, sit on
// its outside.
void barn(MeshBuilder& m, Vec3 at) {
    m.box(at + Vec3{0, 2.5f, 0}, {9, 5, 7}, plank);
    m.box(at + Vec3{0, 1.6f, -3.55f}, {3.6f, 3.2f, 0.1f}, darkPlank);  // The doors.
    m.box(at + Vec3{0, 3.5f, -3.56f}, {0.2f, 0.2f, 0.1f}, lampGlow);
    // A gabled roof.
    const Vec3 eaveLeft = at + Vec3{-5, 5, -3.8f}, eaveRight = at + Vec3{5, 5, -3.8f};
    // The roof reaches 0.5 past the side walls and 0.3 past each gable. Its ridge at 7.5 clears
    // the gable tips at 7.4, so the walls don't poke through.
    const Vec3 ridge = at + Vec3{0, 7.5f, -3.8f}, back{0, 0, 7.6f};
    m.triangle(at + Vec3{-4.5f, 5, -3.5f}, at + Vec3{0, 7.4f, -3.5f}, at + Vec3{4.5f, 5, -3.5f}, plank);
    m.triangle(at + Vec3{4.5f, 5, 3.5f}, at + Vec3{0, 7.4f, 3.5f}, at + Vec3{-4.5f, 5, 3.5f}, plank);
    m.quad(eaveLeft, ridge, ridge + back, eaveLeft + back, roof);
    m.quad(ridge, eaveRight, eaveRight + back, ridge + back, roof);
}

// Posts stand evenly from end to end, at least 3 apart. A run of 14 gives 14 / 3 = 4 gaps of 3.5,
// hence five posts. The run must be at least 3 long, as the number of gaps is also the divisor.
void fence(MeshBuilder& m, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const int posts = static_cast<int>(glm::length(along) / 3);
    for (int i = 0; i <= posts; ++i)
        m.box(from + along * (static_cast<float>(i) / static_cast<float>(posts)) + Vec3{0, 0.7f, 0},
              {0.18f, 1.4f, 0.18f}, post);
    const Vec3 middle = (from + to) / 2.0f;
    // Each rail is a single box along the axes, so a fence has to run parallel to x or z; a
    // slanting one would become a wide slab. The absolute value lets the ends come in either
    // order.
    const Vec3 size = glm::abs(along) + Vec3{0.08f, 0.14f, 0.08f};
    m.box(middle + Vec3{0, 0.5f, 0}, size, darkPlank);
    m.box(middle + Vec3{0, 1.1f, 0}, size, darkPlank);
}

void lamp(MeshBuilder& m, Vec3 at) {
    m.cylinder(at, at + Vec3{0, 4, 0}, 0.08f, 0.06f, 6, post);
    m.box(at + Vec3{0, 4.1f, 0}, {0.4f, 0.35f, 0.4f}, lampGlow);
    // The pool gets only x and z, so the height of `at` doesn't reach it; the yard's lamps all
    // stand at 0.
    lightPool(m, {at.x, at.z}, 5, lampGlow.withAlpha(0.35f));
    halo(m, at + Vec3{0, 4.1f, 0}, 1.4f, lampGlow.withAlpha(0.5f));
}

// All heights follow from `height`, and the parts overlap to leave no gaps. At 10 the trunk ends
// at 3, the lower cone spans 2.5 to 7.5 and the upper one 5 to 10. The trunk's thickness stays the
// same.
void tree(MeshBuilder& m, Vec3 at, float height) {
    m.cylinder(at, at + Vec3{0, height * 0.3f, 0}, 0.25f, 0.2f, 5, trunk);
    m.cylinder(at + Vec3{0, height * 0.25f, 0}, at + Vec3{0, height * 0.75f, 0}, height * 0.28f, 0, 6, pine);
    m.cylinder(at + Vec3{0, height * 0.5f, 0}, at + Vec3{0, height, 0}, height * 0.2f, 0, 6, pine);
}

void pumpkinAt(MeshBuilder& m, Vec3 at) {
    m.ellipsoid(at + Vec3{0, 0.25f, 0}, {0.35f, 0.26f, 0.35f}, 8, 4, pumpkin);
    m.box(at + Vec3{0, 0.55f, 0}, {0.06f, 0.14f, 0.06f}, stem);
    m.box(at + Vec3{0, 0.3f, -0.33f}, {0.2f, 0.08f, 0.04f}, lampGlow);
}

Mesh yard() {
    MeshBuilder m;
    m.quad({-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}, grass);
    // Raised by 0.01, as two faces at the same height would flicker through each other.
    m.quad({-3, 0.01f, -18}, {-3, 0.01f, 18}, {3, 0.01f, 18}, {3, 0.01f, -18}, mud);  // The track out.
    barn(m, {0, 0, 22});
    constexpr float edge = 18;
    // The front and back runs stop short of the middle. The gap at -z, 8 wide, lets the 6 wide
    // track through; the one at +z, 10 wide, opens on the barn, whose doors face it.
    fence(m, {-edge, 0, -edge}, {-4, 0, -edge});
    fence(m, {4, 0, -edge}, {edge, 0, -edge});
    fence(m, {-edge, 0, -edge}, {-edge, 0, edge});
    fence(m, {edge, 0, -edge}, {edge, 0, edge});
    fence(m, {-edge, 0, edge}, {-5, 0, edge});
    fence(m, {5, 0, edge}, {edge, 0, edge});
    for (const Vec3 at : {Vec3{-10, 0, -12}, Vec3{10, 0, 10}, Vec3{-10, 0, 8}, Vec3{6, 0, -15}}) lamp(m, at);
    // The fixed seed gives the same trees on each build. Another draw inside the loop would shift
    // all the later ones.
    Random random(7);
    for (int i = 0; i < 26; ++i) {
        const float angle = static_cast<float>(i) / 26.0f * 2 * pi;
        // Drawn in a statement of its own, before the height, because C++ leaves the order of
        // evaluating a call's arguments open. Trees stand 22 to 31 from the middle.
        const float radius = 22 + random.range(0, 9);
        tree(m, {radius * std::cos(angle), 0, radius * std::sin(angle)}, random.range(6, 11));
    }
    for (const Vec3 at : {Vec3{-3.5f, 0, -16}, Vec3{3.5f, 0, -16}, Vec3{-2, 0, 17}, Vec3{-12, 0, 14}})
        pumpkinAt(m, at);
    return m.build();
}

Mesh lectern() {
    MeshBuilder m;
    // The parts are stacked face to face: the foot ends at 1, the top at 1.1, the cover at 1.18
    // and the pages at 1.2. Changing one height means moving what lies above it.
    m.box({0, 0.5f, 0}, {0.5f, 1, 0.5f}, darkPlank);
    m.box({0, 1.05f, 0}, {0.7f, 0.1f, 0.55f}, plank);
    m.box({0, 1.14f, 0}, {0.5f, 0.08f, 0.36f}, Color::hex(0x7a1f2b));  // The book.
    m.box({0, 1.19f, 0}, {0.46f, 0.02f, 0.32f}, Color::hex(0xe8dcc0));
    return m.build();
}

// Lit by itself, so that it stands out of the dark.
Mesh arrow() {
    MeshBuilder m;
    const Color glow = Color::hex(0x9dff5a);
    m.use({.shading = Material::Shading::Unlit, .tint = colors::white});
    // The cone narrows to a point at the origin, so the arrow points down and is placed by its
    // tip.
    m.cylinder({0, 0.5f, 0}, {0, 0, 0}, 0.3f, 0, 4, glow);
    m.cylinder({0, 1.1f, 0}, {0, 0.5f, 0}, 0.1f, 0.1f, 4, glow);
    return m.build();
}

Mesh fuelCan() {
    MeshBuilder m;
    m.box({0, 0.3f, 0}, {0.42f, 0.6f, 0.2f}, Color::hex(0xc8261e));
    m.box({0, 0.66f, 0}, {0.3f, 0.06f, 0.06f}, Color::hex(0x1a1a1a));
    m.cylinder({0.14f, 0.6f, 0}, {0.2f, 0.75f, 0}, 0.04f, 0.03f, 5, Color::hex(0xd9b23a));
    return m.build();
}

// The panel faces along +z, towards the middle of the yard.
Mesh panel() {
    MeshBuilder m;
    m.box({0, 1.2f, 0}, {0.9f, 1.2f, 0.3f}, Color::hex(0x59616b));
    // The layers on the front step outwards to stay visible: cabinet to 0.15, door to 0.175, sign
    // at 0.18, bolt at 0.185.
    m.box({0, 1.2f, 0.16f}, {0.8f, 1.1f, 0.03f}, Color::hex(0x6b7480));       // The door.
    m.box({0.32f, 1.2f, 0.19f}, {0.05f, 0.2f, 0.04f}, Color::hex(0x1a1d22));  // Its handle.
    m.box({0, 1.82f, 0.02f}, {1, 0.06f, 0.4f}, Color::hex(0x474e57));  // A lip over it against the rain.
    m.box({0, 0.3f, 0}, {0.15f, 0.6f, 0.15f}, post);
    // A warning bolt on a yellow sign.
    const Color sign = Color::hex(0xffd23c), ink = Color::hex(0x15171b);
    m.triangle({-0.2f, 1.25f, 0.18f}, {0.2f, 1.25f, 0.18f}, {0, 1.6f, 0.18f}, sign);
    m.triangle({-0.02f, 1.52f, 0.185f}, {-0.07f, 1.38f, 0.185f}, {0.03f, 1.4f, 0.185f}, ink);
    m.triangle({0.02f, 1.4f, 0.185f}, {-0.03f, 1.38f, 0.185f}, {0.04f, 1.28f, 0.185f}, ink);
    // The three wires that the puzzle mends, down from the panel into the ground.
    for (std::size_t i = 0; i < wireTints.size(); ++i) {
        // Three wires leave at x -0.2, 0 and 0.2 and spread to -0.32, 0 and 0.32 at the ground.
        // The spacing is centred for three tints only.
        const float x = -0.2f + 0.2f * static_cast<float>(i);
        m.cylinder({x, 0.6f, 0.05f}, {x * 1.6f, 0, 0.25f}, 0.025f, 0.025f, 5, wireTints[i]);
    }
    return m.build();
}

Mesh pump() {
    MeshBuilder m;
    m.box({0, 0.1f, 0}, {1.6f, 0.2f, 1.6f}, Color::hex(0x3a3a3a));
    m.box({0, 1, 0}, {0.9f, 1.8f, 0.9f}, Color::hex(0xb3261e));
    // The pale plate is on the -z side, so the pump's front is opposite to the panel's.
    m.box({0, 1.4f, -0.46f}, {0.6f, 0.4f, 0.02f}, Color::hex(0xdde6d0));
    m.box({0, 2, 0}, {1, 0.2f, 1}, Color::hex(0xe8e0d0));
    m.cylinder({0.46f, 1.2f, 0}, {0.6f, 0.6f, 0.2f}, 0.04f, 0.04f, 5, Color::hex(0x111111));
    return m.build();
}

Mesh keyTable() {
    MeshBuilder m;
    m.box({0, 0.45f, 0}, {0.8f, 0.9f, 0.6f}, plank);
    // The key glints by itself, to be seen from across the yard.
    const Color brass = Color::hex(0xffd866);
    // Set after the table is added, so that only the key's shapes are unlit.
    m.use({.shading = Material::Shading::Unlit});
    m.cylinder({0, 0.9f, 0}, {0, 0.94f, 0}, 0.09f, 0.09f, 8, brass);
    m.box({0.18f, 0.92f, 0}, {0.28f, 0.04f, 0.05f}, brass);
    m.box({0.27f, 0.92f, 0.04f}, {0.04f, 0.04f, 0.06f}, brass);
    return m.build();
}

Mesh ghost() {
    MeshBuilder m;
    const Color sheet = Color::hex(0xd8e4ff);
    m.ellipsoid({0, 1.7f, 0}, {0.45f, 0.5f, 0.45f}, 8, 5, sheet);
    // The sheet ends 0.4 above the origin, so the ghost hovers when placed on the ground. Its eyes
    // look along +z.
    m.cylinder({0, 0.4f, 0}, {0, 1.6f, 0}, 0.6f, 0.42f, 8, sheet);
    m.box({-0.15f, 1.8f, 0.41f}, {0.1f, 0.16f, 0.05f}, Color::hex(0x05070f));
    m.box({0.15f, 1.8f, 0.41f}, {0.1f, 0.16f, 0.05f}, Color::hex(0x05070f));
    return m.build();
}

Mesh monster() {
    MeshBuilder m;
    const Color hide = Color::hex(0x3b1f3f);
    m.ellipsoid({0, 1.5f, 0}, {0.9f, 1.1f, 0.8f}, 8, 5, hide);
    m.ellipsoid({0, 2.7f, 0.1f}, {0.6f, 0.55f, 0.6f}, 8, 5, hide);
    m.box({-0.2f, 2.8f, 0.62f}, {0.14f, 0.1f, 0.05f}, Color::hex(0xff2a1a));
    m.box({0.2f, 2.8f, 0.62f}, {0.14f, 0.1f, 0.05f}, Color::hex(0xff2a1a));
    // The legs run up to 0.8, well inside the body, which hides their tops.
    m.cylinder({-0.5f, 0, 0}, {-0.5f, 0.8f, 0}, 0.22f, 0.28f, 6, hide);
    m.cylinder({0.5f, 0, 0}, {0.5f, 0.8f, 0}, 0.22f, 0.28f, 6, hide);
    return m.build();
}

}  // namespace

// The moon uses the sun's fields. Its direction leans to +z, where the barn stands, about 18
// degrees above the horizon.
Environment nightAir() {
    // A full moon low over the barn, as the yard is first seen, in a sky light enough for the trees to stand
    // out from it.
    return {.towardsSun = glm::normalize(Vec3(-0.3f, 0.3f, 0.9f)),
            .sun = {0.42f, 0.48f, 0.7f},
            .skyAmbient = {0.5f, 0.56f, 0.82f},
            .groundAmbient = {0.3f, 0.28f, 0.36f},
            .zenith = Color::hex(0x060a1a),
            .horizon = Color::hex(0x2b3656),
            .sunGlow = Color::hex(0xc9d6ff),
            .fogStart = 0.15f};
}

// The functions are passed on, not called here. The fields have to stay in the order in which
// YardMeshes declares them, as designated initializers demand.
YardMeshes yardMeshes(Assets& assets) {
    return {.yard = assets.get<Mesh>("night yard", yard),
            .lectern = assets.get<Mesh>("night yard lectern", lectern),
            .arrow = assets.get<Mesh>("night yard arrow", arrow),
            .fuelCan = assets.get<Mesh>("night yard fuel can", fuelCan),
            .panel = assets.get<Mesh>("night yard panel", panel),
            .pump = assets.get<Mesh>("night yard pump", pump),
            .keyTable = assets.get<Mesh>("night yard key", keyTable),
            .ghost = assets.get<Mesh>("night yard ghost", ghost),
            .monster = assets.get<Mesh>("night yard monster", monster)};
}

void Bob::onUpdate() {
    const auto time = static_cast<float>(clock().now());
    // Worked out afresh from the resting position, so the movement can't add up to a drift, but
    // any other move of the object is overwritten. The height swings 0.2 either way, and the
    // starting rotation isn't kept.
    object().setLocalPose({rest_ + Vec3{0, 0.2f * std::sin(3 * time), 0}, euler(0, 90 * time, 0)});
}

}  // namespace cs
