#pragma once

#include <optional>
#include <vector>

#include "scenes/kit/labels.h"

namespace cs {

enum class Verdict { Win, Lose };

/// A line of a result panel: {"time", Icon::Clock, "race.your_time", "race.seconds"}.
struct ResultFigure {
    std::string name;  ///< Its label is called "win-<name>" or "lose-<name>".
    Icon icon;
    kit::Words words;
    std::optional<kit::Words> unit;
    Color tint = theme::ink;  ///< Of the value.
};

/// What a panel says in place of a race's verdict and its offer to race again, and what its medal shows in
/// place of the verdict's.
struct ResultWords {
    kit::Words title, retry;
    std::optional<Icon> medal;
};

struct ResultPanel {
    Widget root;              ///< `win` or `lose`. It starts switched off.
    Widget table;             ///< The column that holds the figures.
    List<Ref<Text>> figures;  ///< In the order given.
    Widget prizeRow;
    Ref<Text> prize;  ///< "0" until something is paid.
    Widget retry, toMenu;
};

/// The medal with `icon` over the big title, tinted `tint`, that opens a panel over a race.
void addHeadline(Widget content, Icon icon, Color tint, const kit::Words& title);

/// Once it is switched on it covers the race at once, and comes into sight with its jingle after `delay`
/// seconds. Give it `bannerTime` if a banner is switched on with it.
ResultPanel addResultPanel(Widget screen, Verdict verdict, const std::vector<ResultFigure>& figures,
                           float delay = 0, const std::optional<ResultWords>& words = {});

/// For a panel that offers nothing else: its menu button becomes the primary one.
void makeMenuTheWayOn(const ResultPanel& panel);

}  // namespace cs
