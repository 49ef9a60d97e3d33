#include "driving/events/night_yard.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/quest/yard_models.h"
#include "scenes/quest/yard_panels.h"

namespace cs {

namespace {

constexpr float rowGap = theme::gap;            // Between the wire ends, and between the sockets.
constexpr float sideWidth = 290;                // Of the column of wire ends, and of that of sockets.
constexpr float plugRoom = 58;                  // Kept free at the inner edge of a wire end for its plug.
constexpr float cableWidth = 11;                // Units.
constexpr float socketSize = 36;                // Across the socket's face.
constexpr float socketInset = theme::tightGap;  // From a socket plate's edge to its face.
constexpr float boardPadding = theme::wideGap;
constexpr float tickRadius = 13;
constexpr float tickRoom = 2 * (tickRadius + theme::tightGap);  // Kept free at a socket plate's far edge.
constexpr Color copper = Color::hex(0xe08a4a);

struct Colour {
    const char* name;
    Color tint;
    bool WireSettings::*selected;
    void (WireSettings::*select)();
    void (WireSettings::*check)();
};

constexpr std::array<Colour, 3> colours{{
    {"yellow", wireTints[0], &WireSettings::_isYellowSelected, &WireSettings::_Select_Yellow,
     &WireSettings::_Check_Yellow},
    {"blue", wireTints[1], &WireSettings::_isBlueSelected, &WireSettings::_Select_Blue,
     &WireSettings::_Check_Blue},
    {"pink", wireTints[2], &WireSettings::_isPinkSelected, &WireSettings::_Select_Pink,
     &WireSettings::_Check_Pink},
}};

/// The colours of the sockets from top to bottom, in each of the four layouts.
constexpr std::array<std::array<int, 3>, 4> layouts{{{1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}}};

/// The middle of a wire end's or a socket's row, down a column of three that is `height` high.
float rowMiddle(int row, float height) {
    const float rowHeight = (height - 2 * rowGap) / 3;
    return static_cast<float>(row) * (rowHeight + rowGap) + rowHeight / 2;
}

/// Which row holds the socket of a colour in the layout that is switched on.
int socketRow(const RandomWires& shuffle, int colour) {
    for (std::size_t layout = 0; layout < shuffle._types.size() && layout < layouts.size(); ++layout) {
        if (!shuffle._types[layout] || !shuffle._types[layout]->activeSelf()) continue;
        const auto& order = layouts[layout];
        return static_cast<int>(std::ranges::find(order, colour) - order.begin());
    }
    return colour;
}

/// A cable between two points, hanging a little, with its insulation lit from above.
void paintCable(Painter& painter, Vec2 from, Vec2 to, float sag, Color tint) {
    constexpr int segments = 28;
    const float reach = std::abs(to.x - from.x) * 0.5f;
    const Vec2 pulls[] = {from + Vec2{reach, sag}, to - Vec2{reach, -sag}};
    std::array<Vec2, segments + 1> path;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments, u = 1 - t;
        path[static_cast<std::size_t>(i)] =
            u * u * u * from + 3 * u * u * t * pulls[0] + 3 * u * t * t * pulls[1] + t * t * t * to;
    }
    std::array<Vec2, segments + 1> shifted;
    const auto offset = [&](Vec2 by) {
        std::ranges::transform(path, shifted.begin(), [by](Vec2 point) { return point + by; });
        return std::span<const Vec2>(shifted);
    };
    painter.polyline(offset({0, 4}), cableWidth + 4, colors::black.withAlpha(0.35f));
    painter.polyline(path, cableWidth + 3, tint.shaded(0.45f));
    painter.polyline(path, cableWidth, tint);
    painter.polyline(offset({0, -cableWidth * 0.22f}), cableWidth * 0.28f, colors::white.withAlpha(0.4f));
}

/// The metal plate of the panel, screwed down at its corners.
class PanelPlate : public Graphic {
public:
    void paint(Painter& painter) override {
        constexpr float screwInset = 11, screwRadius = 5;
        const Rect plate = painter.rect();
        painter.fillRect(
            plate, Brush(Color::hex(0x343c4c), Color::hex(0x1b2029), plate.min, {plate.min.x, plate.max.y}),
            theme::controlRadius);
        painter.strokeRect(plate, colors::white.withAlpha(0.16f), 1.5f, theme::controlRadius);
        for (const Vec2 corner :
             {plate.min, Vec2{plate.max.x, plate.min.y}, Vec2{plate.min.x, plate.max.y}, plate.max}) {
            const Vec2 centre{corner.x < plate.centre().x ? corner.x + screwInset : corner.x - screwInset,
                              corner.y < plate.centre().y ? corner.y + screwInset : corner.y - screwInset};
            painter.disc(centre, screwRadius, Color::hex(0x7a8496));
            const Vec2 slot[] = {centre + Vec2{-3, 3}, centre + Vec2{3, -3}};
            painter.polyline(slot, 1.5f, Color::hex(0x232833));
        }
    }
};

/// A wire end's plug, at the inner edge of its button, and the glow round the button while it is picked.
class WireEnd : public Graphic {
public:
    WireEnd(Ref<WireSettings> puzzle, const Colour& colour) : puzzle_(puzzle), colour_(colour) {}

    void paint(Painter& painter) override {
        const Rect face = painter.rect();
        if (puzzle_ && (*puzzle_).*colour_.selected) {
            const auto pulse = static_cast<float>(0.75 + 0.25 * std::sin(clock().now() * 6));
            painter.shadow(face, colour_.tint.withAlpha(0.45f * pulse), 14, theme::controlRadius);
            painter.strokeRect(face, colour_.tint, 3, theme::controlRadius);
        }
        const float middle = face.centre().y;
        const Rect plug{{face.max.x - plugRoom + 14, middle - 12}, {face.max.x - 10, middle + 12}};
        painter.fillRect(plug, Color::hex(0x12151c), 5);
        painter.fillRect({{plug.min.x + 3, plug.min.y + 3}, {plug.max.x - 3, plug.max.y - 3}},
                         colour_.tint.shaded(0.8f), 3);
    }

private:
    Ref<WireSettings> puzzle_;
    const Colour& colour_;
};

/// A socket's face: a ring of its colour round two holes.
class SocketFace : public Graphic {
public:
    explicit SocketFace(Color tint) : tint_(tint) {}

    void paint(Painter& painter) override {
        const Vec2 centre = painter.rect().centre();
        const float radius = painter.size().x / 2;
        painter.disc(centre, radius, Color::hex(0x0c0f16));
        painter.arc(centre, radius - 2, 0, 360, 4, tint_);
        for (const float side : {-1.0f, 1.0f})
            painter.disc(centre + Vec2{side * radius * 0.38f, 0}, radius * 0.16f, colors::black);
    }

private:
    Color tint_;
};

/// Where a wire's cable leaves its plug, on the panel's plate of `size`, and the middle of each row there.
struct CableRows {
    Rect rows;

    explicit CableRows(Vec2 size) : rows(Insets(boardPadding).inside(Rect{{}, size})) {}

    float middle(int row) const { return rows.min.y + rowMiddle(row, rows.size().y); }
    Vec2 plug(int colour) const {
        constexpr float plugOut = 10;  // In from the wire end's edge.
        return {rows.min.x + sideWidth - plugOut, middle(colour)};
    }
    Vec2 socket(int row) const {
        return {rows.max.x - sideWidth + socketInset + socketSize / 2, middle(row)};
    }
};

/// A mended wire: a cable from its plug into the socket of its colour, wherever the layout has put it.
class MendedCable : public Graphic {
public:
    MendedCable(Ref<RandomWires> shuffle, int colour) : shuffle_(shuffle), colour_(colour) {}

    void paint(Painter& painter) override {
        const CableRows rows(painter.size());
        const Vec2 to = rows.socket(socketRow(*shuffle_, colour_));
        const Color tint = colours[static_cast<std::size_t>(colour_)].tint;
        paintCable(painter, rows.plug(colour_), to, 18, tint);
        painter.disc(to, socketSize * 0.36f, Color::hex(0x12151c));
        painter.disc(to, socketSize * 0.26f, tint.shaded(0.7f));
    }

private:
    Ref<RandomWires> shuffle_;
    int colour_;
};

/// The bare end of a wire, hanging from its plug until its mended cable is shown.
class LooseEnd : public Graphic {
public:
    LooseEnd(int colour, Ref<Object> mended) : colour_(colour), mended_(mended) {}

    void paint(Painter& painter) override {
        if (mended_ && mended_->activeSelf()) return;
        const CableRows rows(painter.size());
        const Vec2 from = rows.plug(colour_);
        const Vec2 to{from.x + (rows.rows.size().x - 2 * sideWidth) * 0.35f,
                      from.y + rows.rows.size().y * 0.12f};
        paintCable(painter, from, to, 6, colours[static_cast<std::size_t>(colour_)].tint);
        const Vec2 strands[] = {to, to + Vec2{10, 2}};
        painter.polyline(strands, cableWidth * 0.45f, copper);
    }

private:
    int colour_;
    Ref<Object> mended_;
};

/// A tick on a socket, in the row where that colour's socket stands now.
class SocketTick : public Graphic {
public:
    SocketTick(Ref<RandomWires> shuffle, int colour) : shuffle_(shuffle), colour_(colour) {}

    void paint(Painter& painter) override {
        constexpr float radius = tickRadius;
        const Vec2 centre{painter.size().x - tickRoom / 2,
                          rowMiddle(socketRow(*shuffle_, colour_), painter.size().y)};
        painter.disc(centre, radius + 2, Color::hex(0x0c0f16));
        painter.disc(centre, radius, theme::money);
        const Vec2 tick[] = {centre + Vec2{-6, 0}, centre + Vec2{-2, 5}, centre + Vec2{6, -5}};
        painter.polyline(tick, 3, Color::hex(0x0c0f16));
    }

private:
    Ref<RandomWires> shuffle_;
    int colour_;
};

/// A plate on the panel that is pressed: a wire end or a socket.
Widget plate(Widget parent, std::string name, Insets padding) {
    return kit::clickable(kit::row(parent)
                              .on(theme::raised)
                              .height(parent.touchSize())
                              .padded(padding)
                              .gap(theme::gap)
                              .aligned(Align::Start, Align::Centre),
                          std::move(name));
}

}  // namespace

Widget addWiring(Widget screen, RandomSpawnItemsInEvent& level, Asset<AudioClip> click) {
    const auto [root, content] = kit::modal(screen, "wiring");
    content.width(theme::sheetWidth);
    kit::heading(content, Icon::Engine, "quest.wires_title");
    kit::label(content, "quest.wires_note", theme::body);
    auto& puzzle = content.add<WireSettings>();
    puzzle._src = content.add<AudioSource>();
    puzzle._clip = std::move(click);
    const std::array<Ref<Object>*, 3> checkmarks{&puzzle._checkmark_yellow, &puzzle._checkmark_blue,
                                                 &puzzle._checkmark_pink};
    const std::array<Ref<Object>*, 3> repaired{&puzzle._yellow_wire, &puzzle._blue_wire, &puzzle._pink_wire};

    const Widget board = kit::row(content).named("panel").padded(boardPadding).gap(0);
    board.add<PanelPlate>();
    const Widget ends = kit::column(board).width(sideWidth).gap(rowGap);
    kit::spacer(board);
    const Widget sockets = kit::column(board).named("sockets").width(sideWidth);
    auto& shuffle = sockets.add<RandomWires>();

    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Colour& colour = colours[i];
        const Widget end = plate(ends, fmt::format("wire-{}", colour.name), {theme::wideGap, 0, plugRoom, 0})
                               .onClick(puzzle, colour.select);
        kit::label(end, fmt::format("quest.{}", colour.name), theme::heading).tinted(colour.tint);
        end.add<WireEnd>(puzzle, colour);
    }

    for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
        const Widget column = kit::column(sockets).named(fmt::format("layout-{}", layout)).gap(rowGap);
        for (const int which : layouts[layout]) {
            const Colour& colour = colours[static_cast<std::size_t>(which)];
            const Widget socket =
                plate(column, fmt::format("socket-{}", colour.name), {socketInset, 0, tickRoom, 0})
                    .onClick(puzzle, colour.check);
            socket.child("face", Placement::sized(Vec2(socketSize))).add<SocketFace>(colour.tint);
            kit::label(socket, fmt::format("quest.socket_{}", colour.name), theme::heading);
        }
        shuffle._types.emplace_back(column.object());
    }

    // Over the plates: the loose ends under the mended cables, each of which takes the place of its own.
    const Widget looseEnds = board.child("loose-ends").filling();
    const Widget cables = board.child("cables").filling();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int colour = static_cast<int>(i);
        const Widget cable = cables.child(fmt::format("fixed-{}", colours[i].name)).filling();
        cable.add<MendedCable>(shuffle, colour);
        looseEnds.child("loose").filling().add<LooseEnd>(colour, cable.object());
        *repaired[i] = cable.hidden().object();
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Widget tick = sockets.child(fmt::format("tick-{}", colours[i].name)).filling();
        tick.add<SocketTick>(shuffle, static_cast<int>(i));
        *checkmarks[i] = tick.hidden().object();
    }

    const Widget actions = kit::row(content).gap(theme::gap);
    kit::button(actions, "close-wiring", "quest.later", Icon::Close)
        .shortcut(Key::Escape)
        .onClick(closer(root), &onoffgenius::_Off);
    const Widget fix = kit::primaryButton(actions, "fix", "quest.fix", Icon::Check)
                           .grow()
                           .onClick(level, &RandomSpawnItemsInEvent::_Fix_Wires);
    puzzle._Fix = fix.button();
    return root;
}

}  // namespace cs
