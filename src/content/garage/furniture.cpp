/*
 * Models the workshop's furniture, posters and neon signs from boxes, cylinders, lathed profiles
 * and flat cards, all added to the caller's MeshBuilder. Small helpers for a card, a tyre, a shelf
 * frame and a poster sheet are shared by the larger pieces. Flat details are layered by depth: a
 * smaller z is nearer to the viewer, so each layer lies a centimetre or so in front of the one it
 * covers. The neon changes the builder's material and puts the default back when it is done; the
 * other pieces use whatever material is set.
 */
#include "content/garage/furniture.h"

#include "content/cars/car_model.h"
#include "content/cars/wheel.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

constexpr Color steel = Color::hex(0x3a3f4a);
constexpr Color brightSteel = Color::hex(0xc8cdd6);
constexpr Color rubber = Color::hex(0x33353b);
constexpr Color black = Color::hex(0x16171b);
constexpr Color hazardYellow = Color::hex(0xe8b020);
constexpr Color paper = Color::hex(0xe9e4d8);
constexpr Color racingRed = Color::hex(0xd83220);
// The benches and shelves pick from this by index, so a new order recolours the boxes and cans
// there.
constexpr Color goods[] = {Color::hex(0xb08654), racingRed, Color::hex(0xc79c66), Color::hex(0x2878b8),
                           hazardYellow,         paper,     Color::hex(0x9a7448)};

constexpr float tyreRadius = 0.33f;
constexpr float tyreWidth = 0.24f;
constexpr Vec2 posterSize{0.9f, 1.25f};

/// A flat rectangle that faces the viewer.
void addCard(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color color) {
    const Vec3 right{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
    // From the lower corner at small x, up, across and down. The door's quads and the posters'
    // triangles turn the same way; the reverse would face the wall.
    mesh.quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, color);
}

// The pose places the middle of the tyre, whose axis is z. Only the +z side is modelled with a
// hole: the last strip is a black cone that runs from the bead to the centre and passes for a dark
// inside. The other side is a closed disc, so it should be turned away from view.
void addTyre(MeshBuilder& mesh, const Pose& pose) {
    constexpr float side = tyreWidth / 2, bead = 0.2f;
    const MeshBuilder::Transformed placed(mesh, pose);
    addLathe(mesh,
             {{0, -side},
              {tyreRadius - 0.04f, -side, black},
              {tyreRadius, 0.05f - side, black},
              {tyreRadius, side - 0.05f, rubber},
              {tyreRadius - 0.04f, side, rubber},
              {bead, side, rubber},
              {0, 0, colors::black}},
             10);
}

// `levels` are the heights of the shelves' upper faces, so goods can be stood at exactly those
// heights. Only the posts at +x are written out; the mirroring supplies the others.
void addFrame(MeshBuilder& mesh, Vec3 size, std::initializer_list<float> levels, Color shelves) {
    mesh.mirrored([&] {
        for (const float z : {-0.03f, -size.z})
            mesh.box({size.x / 2, size.y / 2, z}, {0.05f, size.y, 0.05f}, steel);
    });
    for (const float y : levels) mesh.box({0, y - 0.03f, -size.z / 2}, {size.x, 0.06f, size.z}, shelves);
}

void addPosterSheet(MeshBuilder& mesh, Color color) {
    // The black card is 0.07 larger in both directions, which leaves a border of 3.5 cm. Whatever
    // is printed on the sheet has to start at z = -0.04 to be in front of it.
    addCard(mesh, {0, 0, -0.02f}, posterSize + 0.07f, black);
    addCard(mesh, {0, 0, -0.03f}, posterSize, color);
}

}  // namespace

void addShutterDoor(MeshBuilder& mesh) {
    constexpr float width = 4.2f, height = 3, slat = 0.2f;
    constexpr int bays = 4;  // Gives the light some corners to fall on.
    // Stopping half a slat early makes the count immune to rounding in the repeated sum: 3 / 0.2
    // gives 15 slats, the last from 2.8.
    for (float y = 0; y < height - slat / 2; y += slat) {
        for (int bay = 0; bay < bays; ++bay) {
            // The factor 1.0f keeps the division out of integers, which would put every bay at the
            // left edge. Bay 1 of 4 starts at 4.2 * (0.25 - 0.5) = -1.05.
            const float left = width * (1.0f * bay / bays - 0.5f), right = left + width / bays;
            const float ridge = y + slat * 0.8f;
            const Color color = Color::hex(0x7c8494);
            // The lower 0.8 of a slat leans back towards the wall, and a darker strip fills the
            // rest as the groove.
            mesh.quad({left, y, -0.08f}, {left, ridge, -0.06f}, {right, ridge, -0.06f}, {right, y, -0.08f},
                      color);
            addCard(mesh, {(left + right) / 2, y + slat * 0.9f, -0.06f}, {right - left, slat * 0.2f},
                    color.shaded(0.5f));
        }
    }
    mesh.box({0, height + 0.17f, -0.18f}, {width + 0.4f, 0.34f, 0.36f}, steel);
    mesh.mirrored([&] {
        mesh.box({width / 2 + 0.08f, height / 2, -0.08f}, {0.18f, height, 0.16f}, black);
        for (float y = 0.05f; y < 1.5f; y += 0.3f) {
            const float left = width / 2 - 0.01f, right = left + 0.18f, z = -0.17f;
            // The right edge is 12 cm higher than the left, which makes the slant. The stripes lie
            // 1 cm in front of the post and fill its width.
            mesh.quad({left, y, z}, {left, y + 0.15f, z}, {right, y + 0.27f, z}, {right, y + 0.12f, z},
                      hazardYellow);
        }
    });
}

void addToolChest(MeshBuilder& mesh) {
    constexpr int drawers = 8;
    constexpr float width = 1.2f, depth = 0.55f, castors = 0.12f, drawer = 0.17f;
    // Eight drawers of 0.17 and a margin of 3 cm above and below them make 1.42.
    const float height = drawers * drawer + 0.06f;
    mesh.box({0, castors + height / 2, -depth / 2}, {width, height, depth}, racingRed.shaded(0.6f));
    mesh.box({0, castors + height + 0.02f, -depth / 2}, {width + 0.04f, 0.04f, depth + 0.04f}, black);
    mesh.mirrored([&] {
        mesh.box({width * 0.4f, castors / 2, -depth * 0.8f}, {0.06f, castors, 0.12f}, black);
    });
    for (int i = 0; i < drawers; ++i) {
        const float y = castors + 0.03f + drawer * (i + 0.5f);
        // Each front is 2.5 cm lower than its pitch, so the darker body shows through as the gap
        // between drawers.
        addCard(mesh, {0, y, -depth - 0.01f}, {width - 0.08f, drawer - 0.025f}, racingRed);
        addCard(mesh, {0, y + 0.04f, -depth - 0.02f}, {width * 0.7f, 0.022f}, brightSteel);
    }
}

void addWorkbench(MeshBuilder& mesh) {
    // The worktop's upper face is at 0.95, 5 cm above the posts' ends; what lies on the bench
    // starts from that height.
    addFrame(mesh, {2, 0.9f, 0.65f}, {0.25f, 0.95f}, Color::hex(0xa87a48));
    addCard(mesh, {0, 1.6f, -0.03f}, {2, 0.95f}, Color::hex(0x2c313c));
    for (int i = 0; i < 7; ++i) {
        // The spanners hang from one line at 1.92 and shrink from 0.48 to 0.24, so the middle of
        // each shaft has to move up with its length.
        const float x = -0.85f + 0.13f * i, length = 0.48f - 0.04f * i;
        addCard(mesh, {x, 1.92f - length / 2, -0.05f}, {0.028f, length}, brightSteel);
        for (const float y : {1.92f, 1.92f - length})
            addCard(mesh, {x, y, -0.05f}, {0.062f, 0.06f}, brightSteel);
    }
    for (int i = 0; i < 5; ++i) {
        const float x = 0.25f + 0.14f * i;
        addCard(mesh, {x, 1.87f, -0.05f}, {0.045f, 0.15f}, i % 2 ? hazardYellow : racingRed);
        addCard(mesh, {x, 1.68f, -0.05f}, {0.016f, 0.24f}, brightSteel);
    }
    mesh.box({-0.55f, 1.06f, -0.35f}, {0.5f, 0.22f, 0.25f}, racingRed);
    mesh.box({0.3f, 0.43f, -0.35f}, {0.6f, 0.36f, 0.4f}, goods[0]);
    // The number is both the colour's index and the measure: can 3 is 0.18 high at x = 0.41, can 5
    // is 0.3 high at x = 0.75.
    for (const int can : {3, 4, 5}) {
        const Vec3 foot{0.17f * can - 0.1f, 0.95f, -0.3f};
        mesh.cylinder(foot, foot + Vec3(0, 0.06f * can, 0), 0.055f, 0.055f, 6, goods[can]);
    }
}

void addTyreRack(MeshBuilder& mesh) {
    // Upper faces of the shelves. A tyre on the middle one reaches 1.08 + 0.66 = 1.74, and the
    // shelf above begins at 1.9, so a larger tyreRadius needs wider spacing.
    constexpr float lower = 0.2f, middle = 1.08f, upper = 1.96f;
    addFrame(mesh, {2.25f, 2.7f, 0.65f}, {lower, middle, upper}, Color::hex(0xe0561c));
    for (const float x : {-0.9f, -0.62f, -0.34f, 0.3f, 0.58f, 0.86f}) {
        // A quarter turn lays the axis along x, so the treads face the viewer.
        addTyre(mesh, {{x, middle + tyreRadius, -0.35f}, euler(0, -90, 0)});
    }
    for (const float x : {-0.6f, 0.5f}) mesh.box({x, lower + 0.25f, -0.35f}, {0.8f, 0.5f, 0.5f}, goods[0]);

    float x = -0.73f;
    // These must be names in the wheel table, or buildWheel throws.
    for (const char* type : {"spici2", "sport1", "chrome"}) {
        // The half turn brings the outer face, which buildWheel points to +z, round to the viewer.
        const MeshBuilder::Transformed placed(mesh,
                                              {{x, upper + chassis::wheelRadius, -0.55f}, euler(0, 180, 0)});
        mesh.append(buildWheel(type));
        x += 0.73f;
    }
}

void addTyreStack(MeshBuilder& mesh, int tyres) {
    for (int i = 0; i < tyres; ++i) {
        // Laid flat with the hole up. Odd tyres sit 3 cm aside and each is turned 20 degrees
        // further than the last, which is no multiple of the 36 degrees of a facet, so neighbours'
        // corners don't line up.
        addTyre(mesh, {{0.03f * (i % 2), tyreWidth * (i + 0.5f), -tyreRadius}, euler(-90, 20.0f * i, 0)});
    }
}

void addShelves(MeshBuilder& mesh) {
    const auto levels = {0.4f, 0.95f, 1.5f};
    addFrame(mesh, {1.7f, 1.6f, 0.5f}, levels, Color::hex(0x6c7484));
    int item = 0;
    for (const float y : levels) {
        for (const float x : {-0.6f, -0.05f, 0.55f}) {
            const Color color = goods[item % std::size(goods)];
            // The tallest box is 0.22 + 0.05 * 4 = 0.42, which still fits the 0.49 between two
            // shelves.
            const Vec3 size{0.32f + 0.05f * (item % 4), 0.22f + 0.05f * (item * 3 % 5), 0.36f};
            // Items 1 and 5 become pairs of cans. The counter moves on here for both branches, so
            // colour and size have to be taken before this line.
            if (item++ % 4 != 1) {
                mesh.box({x, y + size.y / 2, -0.27f}, size, color);
                continue;
            }
            for (const float aside : {-0.1f, 0.1f}) {
                mesh.cylinder({x + aside, y, -0.3f}, {x + aside, y + 0.26f, -0.3f}, 0.08f, 0.08f, 6, color);
            }
        }
    }
}

void addOilDrum(MeshBuilder& mesh, Color color) {
    constexpr float radius = 0.29f;
    // Tips the lathe's axis upright, so the second number of each profile point is a height. The
    // shift lets the drum's back touch the wall.
    const MeshBuilder::Transformed upright(mesh, {{0, 0, -radius}, euler(-90, 0, 0)});
    // There is no underside, and the lid sinks 2 cm towards its centre.
    addLathe(mesh,
             {{radius, 0},
              {radius, 0.3f, color},
              {radius, 0.58f, paper},
              {radius, 0.88f, color},
              {0, 0.86f, color}},
             12);
}

void addSunsetPoster(MeshBuilder& mesh) {
    constexpr float edge = posterSize.x / 2, ground = -0.3f;
    addPosterSheet(mesh, paper);
    // The sun's face is at z = -0.04, and the mountains at -0.05 and -0.06 cover its lower part.
    mesh.cylinder({0.06f, 0.17f, -0.04f}, {0.06f, 0.17f, 0}, 0.3f, 0.3f, 16, racingRed);
    mesh.triangle({-edge, ground, -0.05f}, {-0.14f, 0.16f, -0.05f}, {0.3f, ground, -0.05f}, black);
    mesh.triangle({-0.1f, ground, -0.06f}, {0.24f, -0.02f, -0.06f}, {edge, ground, -0.06f}, steel);
    addCard(mesh, {0, -0.41f, -0.04f}, {0.7f, 0.07f}, black);
    addCard(mesh, {0, -0.52f, -0.04f}, {0.44f, 0.035f}, racingRed);
}

void addCircuitPoster(MeshBuilder& mesh) {
    addPosterSheet(mesh, hazardYellow);
    constexpr int squares = 8;
    constexpr float square = posterSize.x / squares;
    for (int i = 0; i < squares; ++i) {
        // Odd squares move up by one side, which gives two chequered rows from a single loop.
        addCard(mesh, {square * (i + 0.5f) - posterSize.x / 2, square * (i % 2) - 0.5f, -0.04f}, Vec2(square),
                black);
    }
    const MeshBuilder::Transformed printed(mesh, {{0, 0.14f, -0.04f}});
    // The last point repeats the first to close the circuit.
    addStroke(mesh,
              {{-0.3f, -0.22f},
               {-0.3f, 0.26f},
               {-0.2f, 0.36f},
               {-0.08f, 0.3f},
               {-0.04f, 0.08f},
               {0.08f, 0.04f},
               {0.2f, 0.2f},
               {0.31f, 0.14f},
               {0.3f, -0.16f},
               {0.16f, -0.3f},
               {-0.2f, -0.32f},
               {-0.3f, -0.22f}},
              0.05f, black);
}

void addNeon(MeshBuilder& mesh, const std::vector<Stroke>& tubes, Color color, float halo) {
    for (const Stroke& tube : tubes) {
        // Halo and core need different materials, so both are set again for every tube.
        mesh.use({.shading = Material::Shading::Unlit, .blend = Material::Blend::Additive});
        addStroke(mesh, tube, halo, color.withAlpha(0.5f), color.withAlpha(0));
        const MeshBuilder::Transformed raised(mesh, {{0, 0, -0.01f}});
        mesh.use({.shading = Material::Shading::Unlit});
        // The core is a quarter as wide as the halo and 1 cm nearer: a halo of 0.2 holds a tube of
        // 0.05. It goes from nearly white in the middle to the full colour at its edge.
        addStroke(mesh, tube, halo / 4, blend(color, colors::white, 0.8f), color);
    }
    // Otherwise whatever the caller adds next would be unlit too.
    mesh.use({});
}

}  // namespace cs
