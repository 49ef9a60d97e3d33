/*
 * Reads goods from data and gives their picture, name and detail. Cars and wheel sets are looked
 * up in the catalogue; the other kinds are amounts, described by one table with their data name,
 * store key, icon and tint. readGoods checks an entry fully, so the drawing and naming functions
 * can look up its item and level without checks of their own.
 */
#include "scenes/menu/goods.h"

#include "common/keys.h"
#include "content/garage/winter_box.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "scenes/garage/wares.h"

namespace cs {

namespace {

constexpr int mostCounted = 1'000'000;

struct CountedLook {
    Goods::Kind kind;
    // It must match both the data's `goods` value and the end of the text key "shop.goods_...".
    std::string_view name;  ///< In data/ and in the texts.
    StoreKey<int> key;
    Icon icon;
    Color tint;
};

const CountedLook counted[] = {
    {Goods::Kind::Cash, "cash", keys::cash, Icon::Cash, theme::money},
    {Goods::Kind::Fuel, "fuel", keys::fuel, Icon::Fuel, theme::fuel},
    {Goods::Kind::Reputation, "reputation", keys::reputation, Icon::Reputation, theme::gold},
    {Goods::Kind::DriftStars, "drift_stars", keys::driftStars, Icon::Sparkle, theme::accentLight},
    {Goods::Kind::WinterBoxes, "winter_boxes", keys::winterBoxes, Icon::Snowflake, theme::fuel},
};

// For counted kinds only. Cars and wheels have no row here, and the result of the search is used
// without a check, so callers deal with those two first.
const CountedLook& lookOf(Goods::Kind kind) {
    return *std::ranges::find(counted, kind, &CountedLook::kind);
}

}  // namespace

// The entry's first match decides: car, then wheels, then goods. The code after each fail() relies
// on its throwing.
Goods readGoods(Engine& engine, const Data& entry) {
    const Asset<Catalogue> all = catalogue(engine);
    if (entry.has("car")) {
        const std::string model = entry["car"].text();
        if (std::ranges::find(all->models, model, &CatalogueModel::id) == all->models.end())
            entry["car"].fail("is no car");
        const CatalogueModel& car = all->model(model);
        // Without a level it is the first one. A car with three levels accepts 0 to 2.
        const int level = entry.has("level") ? entry["level"].integer(0, car.levels.count() - 1) : 0;
        // An empty ownership key means that there is no mark to write, so such a car cannot be
        // sold or given.
        if (car.levels[level].ownershipKey.empty()) entry["car"].fail("is owned from the start");
        return {Goods::Kind::Car, car.levels[level].ownershipKey, 0, model, level};
    }
    if (entry.has("wheels")) {
        const std::string type = entry["wheels"].text();
        if (std::ranges::find(all->wheels, type, &WheelSet::type) == all->wheels.end())
            entry["wheels"].fail("is no wheel set");
        const WheelSet& set = all->wheelSet(type);
        if (set.ownershipKey.empty()) entry["wheels"].fail("is owned from the start");
        return {Goods::Kind::Wheels, set.ownershipKey, 0, type};
    }
    const Data kind = entry["goods"];
    // For example, goods "cash" with amount 500 becomes Kind::Cash, the name of keys::cash, and
    // 500. An amount of 0 or above mostCounted is refused.
    for (const CountedLook& look : counted) {
        if (kind.text() == look.name)
            return {look.kind, std::string(look.key.name), entry["amount"].integer(1, mostCounted)};
    }
    kind.fail("must be a car, wheels, cash, fuel, reputation, drift_stars or winter_boxes");
}

Widget addGoodsPicture(Widget parent, const Goods& goods, float discSize) {
    Engine& engine = parent.engine();
    if (goods.kind == Goods::Kind::Car)
        return addPicture(parent, catalogue(engine)->model(goods.item).levels[goods.level]);
    if (goods.kind == Goods::Kind::Wheels) return addPicture(parent, catalogue(engine)->wheelSet(goods.item));

    // Winter boxes have a row in the table too, but they show their own drawn picture in place of
    // the icon, so they must be caught before lookOf.
    if (goods.kind == Goods::Kind::WinterBoxes) {
        const Widget frame = parent.child("picture").grow();
        const Asset<Texture> box =
            engine.assets().get<Texture>("winter-box", [] { return Texture{.bitmap = winterBoxPicture()}; });
        frame.child("image").filling().on({.sprite = {box}, .keepAspect = true});
        return frame;
    }

    const CountedLook& look = lookOf(goods.kind);
    const Widget frame = kit::column(parent.child("picture").grow()).filling().aligned(Align::Centre);
    const Widget tile = frame.child("disc", Placement::sized(Vec2(discSize)));
    // Half the size as corner radius makes the square a disc: 96 gives a radius of 48. The icon is
    // half the disc's size as well.
    tile.on({.color = look.tint.withAlpha(0.14f),
             .cornerRadius = discSize / 2,
             .outline = look.tint.withAlpha(0.5f),
             .outlineWidth = 2});
    kit::icon(tile, look.icon, look.tint, discSize / 2).filling();
    return frame;
}

kit::Words goodsName(Engine& engine, const Goods& goods) {
    switch (goods.kind) {
        case Goods::Kind::Car: return Phrase::verbatim(catalogue(engine)->model(goods.item).name);
        case Goods::Kind::Wheels: return wheelName(catalogue(engine)->wheelSet(goods.item));
        // The table's name completes the key, so cash gives "shop.goods_cash".
        default: return fmt::format("shop.goods_{}", lookOf(goods.kind).name);
    }
}

kit::Words goodsDetail(Engine& engine, const Goods& goods) {
    switch (goods.kind) {
        case Goods::Kind::Car:
            return levelName(engine, catalogue(engine)->model(goods.item).levels[goods.level]);
        case Goods::Kind::Wheels: return "shop.goods_wheels";
        default: return kit::Words("shop.goods_amount").with(goods.amount);
    }
}

}  // namespace cs
