/*
 * Builds the garage as one mesh whose colours already hold the light that falls on it.
 * buildWorkshop runs the add functions in a set order; they write into one MeshBuilder, and place
 * puts a piece modelled about its own origin against a wall, on the floor or in the air. The
 * finished mesh is then baked with lampLight, which knows the lamps table and a dim base but not
 * the neon tubes. A car is not part of the mesh, so workshopEnvironment supplies a separate light
 * for it.
 */
#include "content/garage/workshop.h"

#include "content/garage/furniture.h"
#include "content/modelling/baking.h"
#include "content/modelling/solids.h"

namespace cs {
namespace {

// Walls are built only at max.x and max.z, which leaves the -x and -z sides open to the view.
constexpr Bounds room{{-10, 0, -5.4f}, {6.4f, 4.4f, 5}};
constexpr float platformRadius = 2.75f;

constexpr Color hotNeon = Color::hex(0xff4a1c);
constexpr Color coldNeon = Color::hex(0x22c4ff);
constexpr Color stripLight = Color::hex(0xdfeaff);
constexpr Color workLight = Color::hex(0xffd9a8);
constexpr Color girder = Color::hex(0x343946);

/// Lets a fifth or so of the mirrored room through.
constexpr Material polished{.blend = Material::Blend::Alpha};
constexpr float floorOpacity = 0.8f;

constexpr Vec3 signCentre{1.75f, 2.62f, room.max.z};

struct Lamp {
    Vec3 position;
    Color color;
    float reach;  ///< Metres at which it has fallen to a quarter.
};

// Nothing ties these to the tubes that are seen, save that the two red ones follow signCentre.
// Whoever moves the strip over the workbench must also move the lamp at x = -0.9, or its glow
// stays behind.
constexpr Lamp lamps[] = {
    {{0, 3.2f, -0.4f}, stripLight.shaded(2.3f), 3.6f},
    {{0, 1.6f, -0.8f}, stripLight.shaded(2.4f), 2.4f},
    {signCentre - Vec3(0.8f, 0, 0.8f), hotNeon.shaded(1.3f), 1.6f},
    {signCentre - Vec3(-0.8f, 0, 0.8f), hotNeon.shaded(1.3f), 1.6f},
    {{-4.4f, 2.9f, 3.9f}, coldNeon.shaded(1.1f), 2.4f},
    {{-0.9f, 2.0f, 4.2f}, workLight.shaded(1.7f), 1.3f},
    {{4.6f, 3.0f, 3.2f}, stripLight.shaded(1.5f), 2.2f},
    {{5.2f, 3.1f, 1.4f}, coldNeon.shaded(1.2f), 2.2f},
};

// Position and normal must be in the room's space, as the lamps are. The sum starts from a dim
// bluish base, so a point that no lamp reaches is not black.
Color lampLight(Vec3 position, Vec3 normal) {
    Vec3 sum{0.13f, 0.145f, 0.21f};
    for (const Lamp& lamp : lamps) {
        const Vec3 towards = lamp.position - position;
        // Light wraps round an edge: a surface side-on to the lamp still gets 0.25, and it fades
        // to nothing where the dot product is -1/3.
        const float facing = clamp01(0.25f + 0.75f * glm::dot(normal, directionOf(towards)));
        // At a distance equal to `reach` this is 2, and its square divides the light by 4. At
        // distance 0 it is 1, so nothing is divided by zero.
        const float spread = 1 + glm::dot(towards, towards) / (lamp.reach * lamp.reach);
        sum += Vec3(lamp.color.r, lamp.color.g, lamp.color.b) * (facing / (spread * spread));
    }
    // Little light gets into the angle between the floor and the walls, or up among the girders.
    const float fromWall = std::min(room.max.x - position.x, room.max.z - position.z);
    // On a wall fromWall is 0 and height alone counts: at 0.65 m smoothstep gives 0.5 and the
    // light is scaled by 0.675.
    sum *= blend(0.35f, 1.0f, smoothstep(0, 1.3f, fromWall + position.y));
    sum *= blend(1.0f, 0.4f, smoothstep(3.1f, room.max.y, position.y));
    return {sum.r, sum.g, sum.b};
}

/// A rectangle in tiles of about `tile` metres, so that light can be baked onto it. It faces along
/// cross(up, across).
void addTiles(MeshBuilder& mesh, Vec3 corner, Vec3 across, Vec3 up, float tile, Color color) {
    // Rounded up, so tiles are never larger than `tile`: 16.4 m at 0.8 gives 21 columns of 0.78 m.
    // The counts stay floats so that column / columns is not an integer division.
    const float columns = std::ceil(glm::length(across) / tile), rows = std::ceil(glm::length(up) / tile);
    const auto at = [&](int column, int row) {
        return corner + across * (column / columns) + up * (row / rows);
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            mesh.quad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row),
                      color);
        }
    }
}

// The frames in which furniture stands against a wall.
Pose onBackWall(float x, float y = 0) {
    return {{x, y, room.max.z}};
}

// The quarter turn sends local x along the wall towards lower z and local -z into the room, so a
// piece made for the back wall fits here unchanged.
Pose onSideWall(float z, float y = 0) {
    return {{room.max.x, y, z}, euler(0, 90, 0)};
}

// The pose holds for as long as `placed` lives, so it needs a name: a temporary would end before
// `add` runs. Calls nest, as when a placed column places its own tube. `Add` becomes a function
// pointer, so default arguments are lost and a braced list must be spelt out as a vector.
template <class Add, class... Args>
void place(MeshBuilder& mesh, const Pose& pose, Add add, const Args&... args) {
    const MeshBuilder::Transformed placed(mesh, pose);
    add(mesh, args...);
}

/// Concrete above a dark dado and its stripe, from x = 0 to `length`.
void addWall(MeshBuilder& mesh, float length) {
    // Tops must ascend, since each band starts where the one before ended. The stripe, for one,
    // runs from 1.15 to 1.27 m.
    constexpr struct {
        float top;
        Color color;
    } bands[] = {
        {1.15f, Color::hex(0x3c4250)}, {1.27f, Color::hex(0xe0561c)}, {room.max.y, Color::hex(0x7c8290)}};
    float y = 0;
    for (const auto& [top, color] : bands) {
        addTiles(mesh, {0, y, 0}, {length, 0, 0}, {0, top - y, 0}, 0.8f, color);
        y = top;
    }
    for (const float pipe : {3.5f, 3.64f})
        addTiles(mesh, {0, pipe, -0.1f}, {length, 0, 0}, {0, 0.07f, 0}, 2, girder);
}

void addColumn(MeshBuilder& mesh) {
    // Two boxes of 2.2 m, centred at 1.1 and 3.3 m, make up the full height and give the baked
    // light corners halfway up.
    for (const float y : {0.25f, 0.75f})
        mesh.box({0, room.max.y * y, -0.12f}, {0.34f, room.max.y / 2, 0.24f}, girder);
    place(mesh, {{0, 0, -0.26f}}, addNeon, std::vector<Stroke>{{{0, 0.5f}, {0, 3.2f}}}, coldNeon, 0.22f);
}

void addStripLight(MeshBuilder& mesh, float length, Color color) {
    mesh.box({0, 0.045f, -0.12f}, {length + 0.1f, 0.05f, 0.24f}, girder);
    place(mesh, {{0, 0, -0.25f}}, addNeon, std::vector<Stroke>{{{-length / 2, 0}, {length / 2, 0}}}, color,
          0.18f);
}

void addStructure(MeshBuilder& mesh) {
    const Vec3 size = room.size();
    place(mesh, onBackWall(room.min.x), addWall, size.x);
    // From the back corner at z = 5 this reaches only to z = -2, short of the room's open side.
    place(mesh, onSideWall(room.max.z), addWall, 7.0f);
    // `across` and `up` are swapped in comparison with the floor, which turns the ceiling's face
    // downwards.
    addTiles(mesh, {room.min.x, room.max.y, room.min.z}, {0, 0, size.z}, {size.x, 0, 0}, 5, girder);
    for (const float z : {4.7f, 2.4f, 0.1f})
        mesh.box({room.centre().x, room.max.y - 0.2f, z}, {size.x, 0.4f, 0.2f}, girder);
    for (const float x : {-7.4f, -2.25f, 3.75f}) place(mesh, onBackWall(x), addColumn);
    place(mesh, onSideWall(1.1f), addColumn);
}

/// A hexagon of tubes that hangs over the platform.
void addCanopyLight(MeshBuilder& mesh) {
    constexpr float radius = 2.2f, height = 3.05f;
    Stroke hexagon;
    // The seventh point repeats the first exactly, which closes the tube and lets the loop below
    // read corner + 1 for the last side.
    for (int corner = 0; corner <= 6; ++corner) hexagon.push_back(around(60.0f * (corner % 6)) * radius);
    place(mesh, {{0, height, 0}, euler(-90, 0, 0)}, addNeon, std::vector<Stroke>{hexagon}, stripLight, 0.4f);
    for (int corner = 0; corner < 6; ++corner) {
        // The tilt lays the tube's y along -z, while the beams take y as z. They still meet,
        // because a hexagon with corners every 60 degrees is its own mirror image.
        const Vec3 from{hexagon[corner].x, height + 0.05f, hexagon[corner].y};
        const Vec3 to{hexagon[corner + 1].x, from.y, hexagon[corner + 1].y};
        addBeam(mesh, from, to, {0.14f, 0.07f}, girder);
        mesh.cylinder(from, {from.x, room.max.y, from.z}, 0.008f, 0.008f, 3, girder);
    }
}

void addSign(MeshBuilder& mesh) {
    constexpr float slant = 0.22f;
    std::vector<Stroke> letters = lettering("DRIFT", {}, 0.62f);
    for (Stroke& stroke : letters) {
        // Widens the letters and slants them: a point at (1, 0.3) moves to x = 1.216. The height
        // is left alone.
        for (Vec2& point : stroke) point.x = 1.15f * point.x + slant * point.y;
    }
    addNeon(mesh, letters, hotNeon, 0.2f);
    // Its middle lies at x = -0.125, about where the slant would carry a point this far down.
    addNeon(mesh, {{{-1.45f, -0.52f}, {1.2f, -0.52f}}}, coldNeon, 0.14f);
}

void addFurniture(MeshBuilder& mesh) {
    constexpr Color red = Color::hex(0xe02c20), blue = Color::hex(0x2878b8);
    place(mesh, onBackWall(-4.85f), addShutterDoor);
    place(mesh, onBackWall(-4.85f, 3.12f) * Pose{{0, 0, -0.15f}}, addStripLight, 3.0f, coldNeon);
    place(mesh, onBackWall(-8.2f), addTyreStack, 4);
    place(mesh, onBackWall(-0.9f), addWorkbench);
    place(mesh, onBackWall(-0.9f, 2.16f), addStripLight, 1.7f, workLight);
    place(mesh, {signCentre - Vec3(0, 0, 0.06f)}, addSign);
    place(mesh, onBackWall(1), addToolChest);
    place(mesh, onBackWall(2.6f), addShelves);
    place(mesh, onBackWall(5.15f), addTyreRack);
    place(mesh, onSideWall(3.7f, 2.4f), addSunsetPoster);
    place(mesh, onSideWall(2.4f, 2.4f), addCircuitPoster);
    place(mesh, onSideWall(3.2f), addOilDrum, blue);
    place(mesh, onSideWall(2.5f), addOilDrum, red);
    place(mesh, onSideWall(1.7f), addTyreStack, 3);
    place(mesh, {{-2.3f, 0, 4.6f}}, addTyreStack, 3);
}

/// A soft dark patch of the size of a car.
void addCarShadow(MeshBuilder& mesh) {
    // The two rings must have the same number of points in the same order, since point i of one is
    // joined to point i of the other. Opacity falls from 0.8 at the core to nothing at the edge.
    const Ring core = bevelledRing({}, {1.6f, 3.8f}, 0.3f), edge = bevelledRing({}, {3, 5.3f}, 0.9f);
    constexpr Color dark = colors::black.withAlpha(0.8f);
    mesh.polygon(core, dark);
    for (std::size_t i = 0; i < core.size(); ++i) {
        const std::size_t next = (i + 1) % core.size();
        const Mesh::Vertex inner{core[i], axis::forward, dark},
            outer{edge[next], axis::forward, colors::clear};
        mesh.triangle(inner, {edge[i], axis::forward, colors::clear}, outer);
        mesh.triangle(inner, outer, {core[next], axis::forward, dark});
    }
}

/// The polished floor, and the turntable that is set into it.
void addFloor(MeshBuilder& mesh, float carYaw) {
    const Vec3 size = room.size();
    mesh.use(polished);
    addTiles(mesh, room.min, {size.x, 0, 0}, {0, 0, size.z}, 0.8f, Color::hex(0x5c6272, floorOpacity));

    constexpr Color seam = colors::black.withAlpha(0.3f);
    // Black shows no baked light, so a tile size of size.x, which leaves each seam in one piece,
    // is enough.
    for (float x = room.max.x; x > room.min.x; x -= 2) {
        addTiles(mesh, {x, 0, room.min.z}, {0.025f, 0, 0}, {0, 0, size.z}, size.x, seam);
    }
    for (float z = room.max.z; z > room.min.z; z -= 2) {
        addTiles(mesh, {room.min.x, 0, z}, {size.x, 0, 0}, {0, 0, 0.03f}, size.x, seam);
    }

    constexpr int sides = 40;
    constexpr Color deck = Color::hex(0x8890a0, 0.3f), kerb = Color::hex(0x14161c);
    // In force to the end of the function: local z now points up and the shapes turn with the car,
    // so the shadow lies under it at any yaw.
    const MeshBuilder::Transformed flat(mesh, {{}, euler(-90, carYaw, 0)});
    addLathe(mesh, {{platformRadius + 0.14f, 0}, {platformRadius - 0.1f, 0, kerb}, {0, 0, deck}}, sides);
    addCarShadow(mesh);

    Stroke ring;
    for (int i = 0; i <= sides; ++i) ring.push_back(around(360.0f * (i % sides) / sides) * platformRadius);
    // Tubes face local -z, as on the walls, so the ring is flipped to shine upwards and raised 4
    // mm off the deck.
    place(mesh, {{0, 0, 0.004f}, euler(180, 0, 0)}, addNeon, std::vector<Stroke>{ring}, hotNeon, 0.3f);
}

}  // namespace

Mesh buildWorkshop(float carYaw) {
    MeshBuilder mesh;
    addFloor(mesh, carYaw);  // First, so that the halos are drawn over it.
    addCanopyLight(mesh);
    addFurniture(mesh);
    addStructure(mesh);  // Last, so that what is hidden of it is not shaded.
    // Baking comes after every pose has been applied, when positions can be compared with the
    // lamps.
    return baked(mesh.build(), lampLight);
}

Environment workshopEnvironment() {
    // High on the -x, -z side, from which the room is seen, so the faces of a car turned to the
    // viewer are the lit ones.
    return {.towardsSun = glm::normalize(Vec3(-0.2f, 0.72f, -0.66f)),
            .sun = {0.62f, 0.6f, 0.56f},
            .skyAmbient = {0.56f, 0.6f, 0.68f},
            .groundAmbient = {0.36f, 0.3f, 0.3f},
            .zenith = Color::hex(0xc0d4f0),
            .horizon = Color::hex(0x1c2230),
            .sunGlow = colors::clear,
            .fogStart = 0.9f};
}

}  // namespace cs
