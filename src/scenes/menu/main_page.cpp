/*
 * Lays out the main page as a left-hand column, a dock along the bottom and a second column down
 * the right edge. The constructor builds these containers once, and the add methods only append to
 * them, so the order of calls sets the order of the buttons. Modes go into a grid inside the
 * column, which keeps them above any place added to the column, whenever either is added.
 */
#include "scenes/menu/main_page.h"

#include "scenes/kit/kit.h"

namespace cs {

namespace {

constexpr float spacing = 12;
constexpr float shortcutWidth = 96;
// A little wider than a shortcut, for the longest of their names.
constexpr float featureWidth = 108;
constexpr float leastTileHeight = 80;

Widget addTile(Widget parent, std::string name, const kit::Words& words, Icon icon, Color tint,
               const TextStyle& letters) {
    const Widget tile =
        kit::card(parent, std::move(name)).height(std::max(parent.touchSize(), leastTileHeight));
    tile.padded(theme::hairGap).gap(theme::hairGap).aligned(Align::Centre);
    kit::icon(tile, icon, tint, theme::margin);
    kit::label(tile, words, letters).tinted(theme::ink).centred();
    return tile;
}

}  // namespace

// race_ and modes_ are built inside column_, and members are initialised in the order of their
// declaration, so column_ has to stay declared before them.
MainPage::MainPage(Widget page)
    : column_(
          kit::column(page).gap(spacing).width(theme::menuWidth).at(anchor::left).entering(theme::fromLeft)),
      race_(kit::heroButton(column_, "race", "menu.race", Icon::Finish)),
      modes_(kit::grid(column_, 2, spacing)),
      dock_(kit::row(page).gap(spacing).at(anchor::bottomLeft).entering(theme::fromBelow)),
      features_(kit::column(
                    page.child("features").filling({0, theme::wideGap + page.touchSize() + theme::gap, 0, 0}))
                    .gap(spacing)
                    .at(anchor::topRight)
                    .entering(theme::fromRight)) {}

Widget MainPage::addMode(std::string name, const kit::Words& words, Icon icon) const {
    return addTile(modes_, std::move(name), words, icon, theme::accentLight, theme::strong);
}

Widget MainPage::addPlace(std::string name, const kit::Words& words, Icon icon) const {
    return kit::button(column_, std::move(name), words, icon);
}

Widget MainPage::addShortcut(std::string name, const kit::Words& words, Icon icon) const {
    return addTile(dock_, std::move(name), words, icon, theme::muted, theme::small).width(shortcutWidth);
}

Widget MainPage::addFeature(std::string name, const kit::Words& words, Icon icon) const {
    return addTile(features_, std::move(name), words, icon, theme::gold, theme::small).width(featureWidth);
}

// One tile and one gap, 108 + 12 = 120, so it follows both constants if either changes.
float MainPage::featuresWidth() {
    return featureWidth + spacing;
}

}  // namespace cs
