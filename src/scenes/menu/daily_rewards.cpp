/*
 * Builds the window of daily rewards: a card for each day of a fixed row, all tied to one
 * DailyRewards component. addDay hands over each card's button and its layer for today, in the
 * order of the days, so a position in those lists is the day's index. A press on a card grants its
 * goods through PPAddItem components, tells the calendar, and hides the layer for today. Which
 * days count as claimed is read from the calendar's `_days`.
 */
#include "scenes/menu/daily_rewards.h"

#include "common/keys.h"
#include "garage/progression/daily_rewards.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/press_lock.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"

namespace cs {

namespace {

constexpr float calendarWidth = 1100;
constexpr float goodsHeight = 196;  ///< Room for two kinds of goods.

// What a reward grants (`key`, `countable`, `amount`) and how it looks. `key` is only a view, so
// it must point to text that lasts, as the names in `keys` do.
struct Goods {
    std::string_view key;
    bool countable;
    int amount;
    Icon icon;
    Color tint;
    const char* words;
};

struct Day {
    std::vector<Goods> goods;
};

Goods cash(int amount) {
    return {keys::cash.name, true, amount, Icon::Cash, theme::money, "rewards.cash"};
}
Goods reputation(int amount) {
    return {keys::reputation.name, true, amount, Icon::Reputation, theme::gold, "rewards.reputation"};
}
// Shares its icon with reputation; the tint and the words tell the two apart.
Goods stars(int amount) {
    return {keys::driftStars.name, true, amount, Icon::Reputation, theme::accentLight, "rewards.stars"};
}

/// The row, which grows towards its last day.
std::vector<Day> row() {
    // The number of entries sets the number of cards. Only the last day has two kinds of goods,
    // which is as many as goodsHeight has room for.
    return {{{cash(2000)}},
            {{reputation(200)}},
            {{stars(2)}},
            {{cash(5000)}},
            {{reputation(500)}},
            {{stars(3)}},
            {{cash(15000), reputation(1000)}}};
}

void addGoods(Widget card, const Goods& goods) {
    const Widget line = kit::column(card).gap(theme::hairGap).aligned(Align::Centre, Align::Centre);
    kit::icon(line, goods.icon, goods.tint, theme::largeIcon);
    kit::value(line, "amount", theme::heading)
        .tinted(goods.tint)
        .centred()
        .showing(fmt::format("+{}", goods.amount));
    kit::label(line, goods.words, theme::smallCaption).centred();
}

/// A corner of the card that tells what became of the day.
Widget addState(Widget card, std::string name, Icon icon, const kit::Words& words, Color tint) {
    // Fills the whole card but places its line at the bottom edge, where it takes no room from the
    // goods.
    const Widget state = card.child(std::move(name)).filling().hidden();
    const Widget line = kit::row(state).gap(theme::tightGap).aligned(Align::Centre, Align::Centre);
    kit::icon(line, icon, tint, theme::iconFor(theme::strong));
    kit::label(line, words, theme::strong).tinted(tint);
    line.at(anchor::bottom, theme::gap);
    return state;
}

void addDay(Widget line, int index, const Day& day, DailyRewards& calendar) {
    const std::string name = fmt::format("day-{}", index + 1);
    const Widget card =
        kit::card(line, name).grow().gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::label(card, kit::Words("rewards.day").with(index + 1), theme::strong).centred();
    const Widget goods = kit::column(card).height(goodsHeight).gap(theme::gap).aligned(Align::Centre);
    for (const Goods& each : day.goods) addGoods(goods, each);
    // An empty strip as high as the claim face, which lies over the card's bottom edge and would
    // otherwise cover the goods.
    card.child("room").height(card.touchSize());

    // Today's day stands out and says how to claim it.
    const Widget today = card.child(name + "-today").filling().on(theme::marked).hidden();
    const Widget face =
        today.child("claim", Placement::across(anchor::bottom, card.touchSize(), Vec2(theme::tightGap)));
    kit::label(face.on(theme::hot).child("words").filling(), "rewards.claim", theme::heading).centred();
    const Widget claimed = addState(card, name + "-claimed", Icon::Check, "rewards.claimed", theme::money);
    // `_days` is compared with an index from 0: at 2, the cards of day 1 and day 2 show as claimed
    // and day 3 does not.
    kit::shownWhile(claimed, [&calendar, index](const Store&) { return index < calendar._days; });

    // Both lists grow by one for each card, so the days must be added in order, with none left
    // out.
    calendar._rewardDay.push_back(today);
    calendar._rewardDayButton.push_back(card.button());
    kit::lockedByItsPress(card);
    // One component for each kind of goods, all on the same click: a press on the last day grants
    // 15000 cash and 1000 reputation. They are added ahead of CheckReward, which moves the
    // calendar on.
    for (const Goods& each : day.goods) {
        auto& grant = card.add<PPAddItem>();
        grant._String = each.key;
        grant._isCountable = each.countable;
        grant._Count = each.amount;
        card.onClick(grant, &PPAddItem::AddItem);
    }
    card.onClick(calendar, &DailyRewards::CheckReward);
    // It leaves the day claimed in sight.
    card.button().onClick.add(calendar, [today = Ref<Object>(today)] { today->setActive(false); });
}

}  // namespace

void addDailyRewards(Widget dialogs) {
    const auto [root, content] = kit::modal(dialogs, "daily-rewards");
    content.width(calendarWidth);
    // The component sits on `dialogs`, outside the window it controls, and so does not depend on
    // the window being shown.
    auto& calendar = dialogs.add<DailyRewards>();
    calendar._dailyRewards = root;
    calendar._message = kit::acceptedMessage("rewards.received");

    const Widget title = kit::row(content);
    kit::badge(title, Icon::Calendar);
    const Widget words = kit::column(title).gap(theme::hairGap).grow();
    kit::label(words, "rewards.title", theme::title);
    kit::label(words, "rewards.rule");

    const Widget days = kit::row(content).gap(theme::tightGap);
    const std::vector<Day> all = row();
    for (int index = 0; index < static_cast<int>(all.size()); ++index)
        addDay(days, index, all[index], calendar);

    const Widget footer = kit::row(content).aligned(Align::End);
    closing(root, kit::button(footer, "daily-close", "rewards.close", Icon::Close));
}

}  // namespace cs
