/*
 * Builds the rival's block on the score board and the card that introduces the rival, and keeps
 * the block's bar and sign current from the store. The two share nothing but the score keys: the
 * bar reads them on every paint, the sign on every late update. The texts for the name and the
 * score go back to the caller, since nothing here fills them in.
 */
#include "scenes/race/rival_board.h"

#include "common/keys.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float barHeight = 6;
constexpr float cardMargin = 96;  ///< Units above the screen's foot: clear of the key hints.

struct Scores {
    explicit Scores(const Store& store)
        : player(store.get(keys::driftScore)), rival(store.get(keys::rivalScore)) {}

    int player, rival;
};

/// A tug of war: each side's colour takes its share of the two scores.
class LeadBar : public Graphic {
public:
    void paint(Painter& painter) override {
        constexpr float notch = 2;
        const Scores scores(store());
        // Each score is converted before the addition, so that two large ones can't overflow an
        // int.
        const float total = static_cast<float>(scores.player) + static_cast<float>(scores.rival);
        const Vec2 size = painter.size();
        // A player with 300 points against 100 gets 0.75 of the width. With no points on either
        // side there is no share to take, and the bar splits in the middle.
        const float split = size.x * (total > 0 ? fraction(0, total, scores.player) : 0.5f);
        // The order matters, as each fill covers the last: the rival's colour over the whole bar,
        // the player's from the left up to the split, then the notch, which marks the middle and
        // stands out 2 units above and below.
        painter.fillRect(painter.rect(), theme::rival, size.y);
        painter.fillRect({{}, {split, size.y}}, theme::accentLight, size.y);
        painter.fillRect({{(size.x - notch) / 2, -notch}, {(size.x + notch) / 2, size.y + notch}},
                         theme::ink);
    }
};

/// Shows the one of three lines that is true, with the gap between the scores.
class LeadSign : public Component {
public:
    struct Line {
        Ref<Object> root;
        Ref<Text> gap;
    };

    Line ahead, level, behind;

private:
    void onLateUpdate() override {
        const Scores scores(store());
        const int lead = saturatingAdd(scores.player, -scores.rival);
        // `shown_` starts empty and so differs from any lead, even zero: the first update sets all
        // three lines, and later ones stop here until the lead changes.
        if (std::exchange(shown_, lead) == lead) return;
        ahead.root->setActive(lead > 0);
        level.root->setActive(lead == 0);
        behind.root->setActive(lead < 0);
        // The sign is printed either way: 1500 against 1200 gives "+300", the reverse "-300". The
        // level line's gap is left alone.
        if (lead != 0) (lead > 0 ? ahead : behind).gap->setText(fmt::format("{:+}", lead));
    }

    std::optional<int> shown_;
};

LeadSign::Line addLeadLine(Widget block, const std::string& name, Color color) {
    const Widget line = kit::row(block).named(name).hidden();
    kit::label(line, "duel." + name, theme::caption).tinted(color).grow();
    return {line, kit::value(line, name + "-by", theme::caption).tinted(color).text()};
}

}  // namespace

RivalBoard addRivalBoard(const Hud& hud) {
    const Widget block = kit::column(hud.scoreBoard).named("rival-block").gap(theme::tightGap / 2);
    block.child("lead").height(barHeight).add<LeadBar>();
    const Widget line = kit::row(block);
    const RivalBoard board{kit::value(line, "rival-name", theme::strong).tinted(theme::rival).grow().text(),
                           kit::value(line, "rival-score", theme::strong).text()};
    auto& sign = block.add<LeadSign>();
    sign.ahead = addLeadLine(block, "ahead", theme::money);
    sign.level = addLeadLine(block, "level", theme::muted);
    sign.behind = addLeadLine(block, "behind", theme::accent);
    return board;
}

RivalCard addRivalCard(const Hud& hud, CarClass carClass) {
    const Widget card = kit::row(hud.root).named("rival-card").hidden().on(theme::glass);
    card.padded({theme::wideGap, theme::tightGap}).at(anchor::bottom, cardMargin).entering(theme::fromBelow);
    kit::label(card, "duel.versus", theme::caption);
    Text& name = kit::value(card, "rival-card-name").tinted(theme::rival).text();
    kit::label(card, kit::Words("duel.class").with(std::string(1, letterOf(carClass))), theme::caption);
    return {card, name};
}

}  // namespace cs
