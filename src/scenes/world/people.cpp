#include "scenes/world/people.h"

#include <fmt/format.h>

#include "content/props/roaming.h"
#include "driving/traffic/characters.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr int guideLines = 5;
// Units: below the banners that name a place, and clear of the touch controls.
constexpr float lineWidth = 680, lineTop = 190;
constexpr Color shirts[] = {Color::hex(0xe0483a), Color::hex(0x2f7fd8), Color::hex(0x1fb0a6),
                            Color::hex(0xf28a2a)};
// Metres.
constexpr float bodyRadius = 0.35f, bodyHeight = 1.9f;
constexpr Vec2 footprint{0.7f, 0.5f};

/// A person standing at `place`, who can be bumped into but not knocked down. Returns the part that turns.
Object& addPerson(Scene& scene, std::string name, Vec3 place, std::size_t shirt) {
    Object& person = scene.create(std::move(name), {place});
    // Whoever stands still is solid, and the figure above turns on its own.
    auto& solid =
        person.add<Collider>(Collider::Capsule{bodyRadius, bodyHeight}, axis::up * (bodyHeight / 2));
    solid.fixed = true;
    Object& figure = person.addChild("figure");
    auto& drawn = figure.add<MeshRenderer>(scene.engine().assets().get<Mesh>(
        fmt::format("person {}", shirt), [&] { return buildGuide(shirts[shirt % std::size(shirts)]); }));
    drawn.blobShadow = footprint;
    return figure;
}

/// The lines of the guide, in boxes over the road ahead, of which the first is shown.
List<Ref<Object>> addLines(Widget hud) {
    List<Ref<Object>> lines;
    for (int line = 0; line < guideLines; ++line) {
        const Widget box = kit::column(hud).named(fmt::format("guide-line-{}", line)).on(theme::glass);
        box.padded({theme::gap, theme::tightGap}).gap(theme::hairGap).width(lineWidth);
        box.at(anchor::top, lineTop);
        kit::label(box, "world.guide_name", theme::strong).tinted(theme::accentLight);
        kit::label(box, fmt::format("world.guide_{}", line)).tinted(theme::ink);
        if (line > 0) box.hidden();
        lines.push_back(box);
    }
    return lines;
}

}  // namespace

void addPeople(const Drive& drive, const WorldData& world) {
    const Data data = world.file["people"];
    Object& guide = addPerson(drive.scene, "guide", world.onGround(readPlace(data["guide"])), 0);
    guide.add<ABSOLUTEDIALOGUE>()._Text = addLines(drive.hud.root);

    std::size_t shirt = 0;
    for (const Data& place : data["onlookers"].items()) {
        Object& onlooker = addPerson(drive.scene, "onlooker", world.onGround(readPlace(place)), ++shirt);
        onlooker.add<ABSOLUTEDIALOGUE>().OnlyCamera = true;
    }
}

}  // namespace cs
