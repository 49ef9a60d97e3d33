#pragma once

#include "scenes/kit/labels.h"

namespace cs {

/// Lays out the main page's buttons, down the left and along the bottom, so that the car stays in view.
class MainPage {
public:
    explicit MainPage(Widget page);

    /// The large button at the top.
    Widget race() const { return race_; }
    /// A tile for another way to play. They go two to a line, and there is room for three lines.
    Widget addMode(std::string name, const kit::Words& words, Icon icon) const;
    /// A button across the column, under the tiles.
    Widget addPlace(std::string name, const kit::Words& words, Icon icon) const;
    /// A small tile along the bottom, where there is room for eight.
    Widget addShortcut(std::string name, const kit::Words& words, Icon icon) const;
    /// A small tile down the right edge, under the top bar: what there is to collect between races.
    Widget addFeature(std::string name, const kit::Words& words, Icon icon) const;

    /// How much of the right edge the features take, from the screen's edge.
    static float featuresWidth();

private:
    Widget column_, race_, modes_, dock_, features_;
};

}  // namespace cs
