/*
 * Draws the rank emblems and gives each rank its title and colour. All three come from one table,
 * indexed by the rank's number. A badge is an EmblemGraphic with a sign laid over it. The rating
 * display stacks a hidden badge for each rank in one holder, hands them to rateMenu and has it
 * refreshed when the rating changes.
 */
#include "scenes/menu/rank_badge.h"

#include "common/keys.h"
#include "platform/ui/painter.h"
#include "scenes/kit/watch.h"

namespace cs {

namespace {

// Outlines, in a square that reaches from -1 to 1.
constexpr Vec2 octagon[] = {{-0.25f, -0.6f}, {0.25f, -0.6f}, {0.6f, -0.25f}, {0.6f, 0.25f},
                            {0.25f, 0.6f},   {-0.25f, 0.6f}, {-0.6f, 0.25f}, {-0.6f, -0.25f}};
// Negative y is up, so the point at 0.8 is the shield's lower tip.
constexpr Vec2 shield[] = {{0, -0.74f}, {0.58f, -0.56f}, {0.56f, 0.3f},
                           {0, 0.8f},   {-0.56f, 0.3f},  {-0.58f, -0.56f}};
constexpr Vec2 hexagon[] = {{0, -0.7f}, {0.6f, -0.35f}, {0.6f, 0.35f},
                            {0, 0.7f},  {-0.6f, 0.35f}, {-0.6f, -0.35f}};
constexpr Vec2 crest[] = {{0, -0.88f}, {0.6f, -0.3f},   {0.46f, 0.42f},
                          {0, 0.88f},  {-0.46f, 0.42f}, {-0.6f, -0.3f}};
constexpr Vec2 lozenge[] = {{0, -0.98f}, {0.74f, 0}, {0, 0.98f}, {-0.74f, 0}};
/// Those of the right wing, from the top down.
constexpr Vec2 feathers[][3] = {{{1, -0.62f}, {0.8f, -0.14f}, {0.2f, -0.14f}},
                                {{0.98f, -0.08f}, {0.7f, 0.24f}, {0.2f, 0.04f}},
                                {{0.84f, 0.32f}, {0.5f, 0.58f}, {0.1f, 0.3f}}};

struct Emblem {
    const char* name;
    Color metal;
    // Refers to one of the arrays above without copying its points.
    std::span<const Vec2> outline;
    Icon sign;
    // Feathers on each wing, taken from the top; at most the three listed above.
    int feathers = 0;
};

// Must follow the order of the Rank values. The name also goes into keys and widget names: "racer"
// gives ranks.racer and badge-racer.
constexpr Emblem emblems[] = {
    {"unranked", Color::hex(0x8791a5), octagon, Icon::Minus},
    {"racer", Color::hex(0xe0935a), shield, Icon::Up},
    {"great-racer", Color::hex(0xdbe5f4), shield, Icon::Throttle},
    {"master", theme::gold, hexagon, Icon::Reputation, 1},
    {"champion", Color::hex(0x45e0b0), hexagon, Icon::Trophy, 2},
    {"legend", Color::hex(0xc07cff), crest, Icon::Drift, 3},
    {"elite", Color::hex(0xff5268), lozenge, Icon::Gem, 3},
};

const Emblem& emblemOf(Rank rank) {
    return emblems[static_cast<int>(rank)];
}

/// An emblem without its sign: the wings, a metal rim and a dark field.
class EmblemGraphic : public Graphic {
public:
    explicit EmblemGraphic(const Emblem& emblem) : emblem_(emblem) {}

    void paint(Painter& painter) override {
        // Takes a shape from the square of -1 to 1 to the widget's own units. At a width of 100
        // and a scale of 1, an x of -0.6 becomes (-0.6 + 1) * 100 / 2 = 20.
        const auto fill = [&](std::span<const Vec2> shape, Vec2 scale, float top, float bottom) {
            std::vector<Vec2> corners;
            for (const Vec2 corner : shape)
                corners.push_back((corner * scale + 1.0f) * painter.size() / 2.0f);
            const Color metal = emblem_.metal;
            // The gradient spans the height of the widget, not of the shape, so feathers lower
            // down are shaded darker.
            painter.polygon(corners, {metal.shaded(top), metal.shaded(bottom), {}, {0, painter.size().y}});
        };
        for (const auto& feather : std::span(feathers).first(emblem_.feathers)) {
            // A scale of -1 in x mirrors the right wing's feather into the left one.
            for (const float side : {-1.0f, 1.0f}) fill(feather, {side, 1}, 1, 0.45f);
        }
        // The order matters: the outline covers the inner ends of the feathers, and the darker
        // fill at 0.82 of its size leaves a rim of metal showing.
        fill(emblem_.outline, Vec2(1), 1.2f, 0.55f);
        fill(emblem_.outline, Vec2(0.82f), 0.42f, 0.12f);
    }

private:
    const Emblem& emblem_;
};

}  // namespace

kit::Words rankTitle(Rank rank) {
    return std::string("ranks.") + emblemOf(rank).name;
}

Color rankColor(Rank rank) {
    return emblemOf(rank).metal;
}

Widget addRankBadge(Widget parent, Rank rank, float size) {
    constexpr float signShare = 0.38f;
    const Emblem& emblem = emblemOf(rank);
    const Widget badge = parent.child(std::string("badge-") + emblem.name, Placement::sized(Vec2(size)));
    badge.add<EmblemGraphic>(emblem);
    // The sign is tinted halfway to white to stand out from the dark field. On a badge of 250
    // units it measures 250 * 0.38 = 95.
    kit::icon(badge, emblem.sign, blend(emblem.metal, colors::white, 0.5f), size * signShare);
    return badge;
}

rateMenu& addRatingDisplay(Widget parent, float size) {
    const Widget holder = parent.child("rank", Placement::sized(Vec2(size)));
    auto& display = holder.add<rateMenu>();
    // Each badge goes into the display's field for its rank, and all start hidden, so none shows
    // until it is switched on.
    for (const Rank rank : ranks)
        display.*rateMenu::badges[static_cast<int>(rank)] = addRankBadge(holder, rank, size).hidden();
    holder.add<Watch>(keys::rating).onChange.bind(display, &rateMenu::Refresh_mmr);
    return display;
}

}  // namespace cs
