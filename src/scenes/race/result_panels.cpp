/*
 * Builds the win and lose panels shown after a race. The verdict picks a mood, which supplies the
 * names, title, icon, colour and sound, and optional words can replace some of these. The figures
 * come in one after another, followed by the prize row, on a delay that grows with each line.
 * Callers fill in the returned labels and connect the buttons.
 */
#include "scenes/race/result_panels.h"

#include "scenes/kit/kit.h"
#include "scenes/race/cue.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float medalSize = 84;
constexpr float stagger = 0.12f;  ///< Seconds from one line's entrance to the next.
constexpr Vec2 nudge{-24, 0};

// What differs between the two verdicts. `name` is the panel's own name and also the prefix of its
// labels, as in `win-prize`.
struct Mood {
    const char* name;
    const char* title;
    Icon icon;
    Color color;
    Sound jingle;
};

constexpr Mood won{"win", "race.win", Icon::Trophy, theme::gold, Sound::Win};
constexpr Mood lost{"lose", "race.lose", Icon::Finish, theme::accent, Sound::Lose};

Text& addFigure(Widget table, const Mood& mood, const ResultFigure& figure, float delay) {
    const Widget value = kit::fact(table, fmt::format("{}-{}", mood.name, figure.name), figure.icon,
                                   figure.words, figure.tint);
    // `kit::fact` returns the value alone. Its parent is the whole line, which has to move as one
    // and also takes the unit.
    const Widget line = Widget(*value.object().parent()).entering(nudge, delay);
    if (figure.unit) kit::label(line, *figure.unit, theme::strong).tinted(theme::muted);
    return value.text();
}

// Turns an empty row into the prize line and returns the amount's label, for the caller to set
// once something is paid.
Text& addPrize(Widget line, const Mood& mood) {
    line.on({.color = theme::money.withAlpha(0.12f), .cornerRadius = theme::controlRadius});
    line.padded({theme::wideGap, theme::tightGap});
    kit::label(line, "race.prize", theme::heading).grow();
    Text& prize =
        kit::figure(line, fmt::format("{}-prize", mood.name), Icon::Cash, theme::money, theme::title)
            .tinted(theme::money)
            .text();
    prize.setText("0");
    return prize;
}

}  // namespace

void addHeadline(Widget content, Icon icon, Color tint, const kit::Words& title) {
    const Widget medal = content.child("medal", Placement::sized(Vec2(medalSize)));
    medal.on({.color = tint.withAlpha(0.16f),
              .cornerRadius = medalSize,
              .outline = tint,
              .shadow = tint.withAlpha(0.35f),
              .shadowWidth = theme::wideGap});
    kit::icon(medal, icon, tint, theme::largeIcon);
    kit::label(content, title, theme::digits(52)).text().gradient = {colors::white, tint};
}

ResultPanel addResultPanel(Widget screen, Verdict verdict, const std::vector<ResultFigure>& figures,
                           float delay, const std::optional<ResultWords>& words) {
    const Mood& mood = verdict == Verdict::Win ? won : lost;
    const auto [root, content] = kit::modal(screen, mood.name);
    // The sound gets the same delay as the panel, so that the two come together.
    addSoundCue(root.entering({}, delay), mood.jingle, delay);
    addHeadline(content, words && words->medal ? *words->medal : mood.icon, mood.color,
                words ? words->title : kit::Words(mood.title));

    const Widget table =
        kit::column(content).on(theme::inset).gap(theme::tightGap).padded({theme::wideGap, theme::gap});
    List<Ref<Text>> values;
    // `delay` is this function's own copy and serves as a running total. From 0, three figures
    // enter at 0.12, 0.24 and 0.36 seconds, and the prize row at 0.48.
    for (const ResultFigure& figure : figures)
        values.emplace_back(addFigure(table, mood, figure, delay += stagger));

    const Widget prizeRow = kit::row(content).entering(nudge, delay + stagger);
    const Widget buttons = kit::row(content);
    // Made before the retry button, which is created in the return statement below, so it comes
    // first in the row.
    const Widget toMenu = kit::button(buttons, "to-menu", "race.to_menu", Icon::Home).grow();
    return {.root = root,
            .table = table,
            .figures = values,
            .prizeRow = prizeRow,
            .prize = addPrize(prizeRow, mood),
            .retry = kit::primaryButton(buttons, "retry", words ? words->retry : kit::Words("race.retry"),
                                        Icon::Restart)
                         .grow()
                         .shortcut(Key::Enter),
            .toMenu = toMenu};
}

void makeMenuTheWayOn(const ResultPanel& panel) {
    // The retry button answers to Enter as well, so this suits a panel where that one isn't
    // offered. The cast assigns only the style part of the image and leaves the rest of the
    // component as it was.
    static_cast<ImageStyle&>(*panel.toMenu.shortcut(Key::Enter).object().get<Image>()) = theme::hot;
}

}  // namespace cs
