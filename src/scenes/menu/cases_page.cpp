/*
 * Builds the shop page for the winter boxes: a panel to open one, a list of what may be inside,
 * and a hidden-away window for each prize. readPrizes loads the prizes from the "cases" data, and
 * fillCasesPage copies them into the lists of one Case component, where the same index means the
 * same prize throughout. addBox then gives that component its counter and button, while
 * addContents only reads the prizes to show their chances.
 */
#include <cmath>

#include "common/keys.h"
#include "garage/progression/loot_case.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

namespace {

constexpr float boxPanelWidth = 420;
constexpr float boxHeight = 200;
constexpr float prizePictureHeight = 170;
constexpr int prizesAcross = 4;
constexpr float tileWidth = 171;
constexpr float discSize = 80;
constexpr int wholePercent = 100;

struct Prize {
    Goods goods;
    int weight;
};

std::vector<Prize> readPrizes(Engine& engine) {
    std::vector<Prize> prizes;
    for (const Data& entry : engine.resources().data("cases")["prize"].items(1))
        prizes.push_back({readGoods(engine, entry), entry["weight"].integer(0)});
    return prizes;
}

/// What shows when the prize is won, over everything.
Widget addPrizeWindow(Widget dialogs, const Prize& prize, int index) {
    Engine& engine = dialogs.engine();
    // The index keeps the window names apart even where two prizes hold the same goods.
    const kit::Overlay window = kit::modal(dialogs, fmt::format("case-prize-{}", index));
    kit::label(window.content, "shop.case_won", theme::caption).centred().tinted(theme::gold);
    addGoodsPicture(window.content.child("picture").height(prizePictureHeight), prize.goods);
    kit::label(window.content, goodsName(engine, prize.goods), theme::title).centred();
    kit::label(window.content, goodsDetail(engine, prize.goods), theme::heading)
        .centred()
        .tinted(theme::muted);
    closing(window.root,
            kit::primaryButton(window.content, "case-prize-close", "shop.case_collect", Icon::Check));
    return window.root;
}

void addBox(Widget parent, Case& loot) {
    const Widget panel = kit::panel(parent).width(boxPanelWidth).gap(theme::tightGap);
    kit::heading(panel, Icon::Snowflake, "shop.goods_winter_boxes");
    addGoodsPicture(panel.child("box").height(boxHeight),
                    Goods{.kind = Goods::Kind::WinterBoxes, .key = std::string(keys::winterBoxes.name)});

    const Widget held = kit::row(panel).gap(theme::tightGap).aligned(Align::Centre, Align::End);
    kit::label(held, "shop.case_held", theme::caption);
    // Case gets the text for the number of boxes held and, below, its own button.
    loot._count = kit::value(held, "case-count", theme::title).text();
    kit::spacer(panel);
    loot._button = kit::heroButton(panel, "case-open", "shop.case_open", Icon::Gift)
                       .onClick(loot, &Case::OpenCase)
                       .button();
    kit::label(panel, "shop.case_where", theme::small).centred();
}

void addContents(Widget parent, const std::vector<Prize>& prizes) {
    Engine& engine = parent.engine();
    const Widget panel = kit::panel(parent).grow().gap(theme::gap);
    panel.padded({theme::wideGap, theme::gap});
    kit::label(panel, "shop.case_inside", theme::caption);
    int weights = 0;
    // The sum runs over the whole list, since it is the divisor for each chance shown below.
    for (const Prize& prize : prizes) weights += prize.weight;

    // Prizes without a weight are dropped before the layout, so they leave no gap in the rows. The
    // pointers lead into `prizes`, which must not change while they are in use.
    std::vector<const Prize*> shown;
    for (const Prize& prize : prizes) {
        if (prize.weight > 0) shown.push_back(&prize);
    }
    Widget line = panel;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Prize& prize = *shown[i];
        // Index 0 starts the first row, so `line` never stays the panel itself. Seven tiles make a
        // row of four and a row of three.
        if (i % prizesAcross == 0) line = kit::row(panel).grow();
        const Widget tile =
            kit::column(line).width(tileWidth).on(theme::inset).padded(theme::tightGap).gap(theme::hairGap);
        addGoodsPicture(tile, prize.goods, discSize);
        kit::label(tile, goodsName(engine, prize.goods), theme::strong).centred();
        const Widget facts = kit::row(tile).gap(theme::tightGap).aligned(Align::Centre);
        kit::label(facts, goodsDetail(engine, prize.goods), theme::small);
        // Weights 1, 2 and 3 give 17, 33 and 50 percent. Each is rounded alone, so the sum can
        // miss 100: three equal weights show 33 each. With no positive weight the loop does not
        // run, and nothing is divided by zero.
        const long percent = std::lround(static_cast<double>(prize.weight) * wholePercent / weights);
        kit::label(facts, kit::Words("shop.case_chance").with(static_cast<int>(percent)), theme::small)
            .tinted(theme::gold);
    }
}

}  // namespace

void fillCasesPage(Widget page, Widget dialogs) {
    const std::vector<Prize> prizes = readPrizes(page.engine());
    const Widget line = kit::row(page).filling();
    auto& loot = line.add<Case>();
    loot.caseKey = keys::winterBoxes.name;
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        const Prize& prize = prizes[index];
        // The five lists are parallel, so each pass must add to all of them. Prizes of weight 0 go
        // in too, although the contents list leaves them out; skipping one in a single list would
        // shift the prizes after it.
        loot._prizeWindow.push_back(addPrizeWindow(dialogs, prize, static_cast<int>(index)));
        loot._prizeString.push_back(prize.goods.key);
        loot._isPrizeCounting.push_back(prize.goods.counted());
        loot._prizeInt.push_back(prize.goods.amount);
        loot._prizeChance.push_back(prize.weight);
    }
    addBox(line, loot);
    addContents(line, prizes);
}

}  // namespace cs
