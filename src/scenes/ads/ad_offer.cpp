/*
 * Builds the widgets of offers that pay a prize for watching an ad, and leaves the loading and
 * showing to the panel that wireOffer connects. An offer is a tile or a line that hands back its
 * watch button, which can serve as the `ask` of wireOffer beside a dialog from addAdDialog. In the
 * dialog, the switches of the play and close buttons are the only state: the status lines follow
 * them and keep nothing of their own.
 */
#include "scenes/ads/ad_offer.h"

#include "frontend/helpers/switches.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"

namespace cs {

namespace {

constexpr int overOtherDialogs = 800;  ///< Over the fuel panel, under the loading screen.
constexpr float prizeIcon = 44;

// The first dialog of a scene creates this root and later ones find it by name, so all of them
// share one screen. Another root of the same name would be taken for it.
Widget dialogScreen(Scene& scene) {
    for (Object* root : scene.roots()) {
        if (root->name == "ad-dialogs") return *root;
    }
    return kit::screen(scene, "ad-dialogs", overOtherDialogs);
}

// Looks at the object's own switch, so a button counts as shown even while the dialog round it is
// hidden. An empty reference counts as not shown.
bool shownSelf(const Ref<Object>& object) {
    return object && object->activeSelf();
}

// Exactly one line applies at a time. With neither button it is the loading line, with close alone
// the slow one, and with play the ready one, whether or not close is there too.
void addStatuses(Widget area, const AdDialog& dialog) {
    // The conditions outlive this call, so they capture references to the objects by value and not
    // the dialog, which is a local of the caller.
    const Ref<Object> play = dialog.play.object();
    const Ref<Object> close = dialog.close.object();

    kit::shownWhile(addLoadingLine(area),
                    [=](const Store&) { return !shownSelf(play) && !shownSelf(close); });
    kit::shownWhile(addStatusLine(area, Icon::Clock, theme::gold, "ads.slow"),
                    [=](const Store&) { return !shownSelf(play) && shownSelf(close); });
    kit::shownWhile(addStatusLine(area, Icon::Check, theme::money, "ads.ready"),
                    [=](const Store&) { return shownSelf(play); });
}

Widget addPrize(Widget parent, const Prize& prize, const TextStyle& style) {
    const Widget line = kit::row(parent).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(line, prize.icon, prize.tint, theme::iconFor(style));
    kit::label(line, prize.amount, style).tinted(prize.tint);
    return line;
}

}  // namespace

void addAdHeading(Widget parent, const kit::Words& title) {
    const Widget heading = kit::row(parent).aligned(Align::Start, Align::Centre);
    kit::badge(heading, Icon::Advert);
    kit::label(heading, title, theme::title);
}

Widget addLoadingLine(Widget parent) {
    const Widget line = kit::row(parent).gap(theme::gap).aligned(Align::Start, Align::Centre);
    kit::spinner(line.child("frame", Placement::sized(Vec2(theme::largeIcon))));
    kit::label(line, "ads.loading", theme::strong).grow();
    return line;
}

Widget addStatusLine(Widget parent, Icon icon, Color tint, const kit::Words& words) {
    const Widget line = kit::row(parent).gap(theme::gap).aligned(Align::Start, Align::Centre);
    kit::icon(line, icon, tint, theme::largeIcon);
    kit::label(line, words, theme::strong).grow();
    return line;
}

AdDialog addAdDialog(Scene& scene, const std::string& name, const Prize& prize) {
    const auto [root, content] = kit::modal(dialogScreen(scene), name + "-ad");
    addAdHeading(content, "ads.title");

    const Widget reward = kit::column(content).on(theme::inset).padded({theme::wideGap, theme::gap});
    kit::label(reward.gap(theme::tightGap), "ads.reward", theme::caption);
    addPrize(reward, prize, theme::title);
    // Made before the buttons to take its place above them, but filled only after they exist,
    // because its lines watch them. The fixed height keeps the buttons still when one line
    // replaces another.
    const Widget statuses = kit::column(content).height(content.touchSize());

    const Widget buttons = kit::row(content);
    // Both buttons start hidden, which is the loading state.
    const AdDialog dialog{
        .root = root,
        .play = kit::primaryButton(buttons, name + "-ad-play", "ads.watch", Icon::Play).grow().hidden(),
        .close = closing(root, kit::button(buttons, name + "-ad-close", "ads.close")).hidden()};
    // Play gets two actions: this one closes the dialog, and the one that wireOffer adds shows the
    // ad.
    dismissing(root, dialog.play);
    addStatuses(statuses, dialog);
    return dialog;
}

// The hiding component sits on the button and so lives as long as it does. Each call adds another,
// so a second call for the same button hides a second dialog as well.
Widget dismissing(Widget dialog, Widget button) {
    auto& hide = button.add<onoffgenius>();
    hide._obj = dialog;
    return button.onClick(hide, &onoffgenius::_Off);
}

OfferTile addOfferTile(Widget parent, const std::string& name, const Prize& prize, const kit::Words& title,
                       const kit::Words& about) {
    const Widget tile = kit::panel(parent).named(name).grow().gap(theme::tightGap);
    const Widget shown = kit::row(tile).on(theme::inset).padded({theme::gap, theme::hairGap});
    // The gap and alignment are set on the row itself, so they also hold for the amount that is
    // added next.
    kit::icon(shown.gap(theme::tightGap).aligned(Align::Centre, Align::Centre), prize.icon, prize.tint,
              prizeIcon);
    kit::label(shown, prize.amount, theme::title).tinted(prize.tint);
    kit::label(tile, title, theme::heading);
    kit::label(tile, about);
    // Starts empty, for the caller to fill. It is made here, between the words and the spacer,
    // because the order of creation is the order in the column.
    const Widget extra = kit::column(tile).gap(theme::tightGap);
    // Takes up the spare height, which keeps the watch button at the foot of the tile however long
    // the words are.
    const Widget room = kit::spacer(tile);
    const Widget watch = kit::primaryButton(tile, name + "-watch", "ads.watch", Icon::Video);
    return {tile, shown, extra, room, watch};
}

Widget addOfferLine(Widget parent, const std::string& name, const Prize& prize, const kit::Words& about) {
    const Widget line = kit::row(parent)
                            .named(name)
                            .on(theme::inset)
                            .padded({theme::gap, theme::tightGap})
                            .aligned(Align::Start, Align::Centre);
    // Growing, the words take all the width that the button leaves, which puts the button at the
    // end of the line.
    const Widget words = kit::column(line).grow().gap(theme::hairGap);
    addPrize(words, prize, theme::heading);
    kit::label(words, about, theme::small);
    return kit::button(line, name + "-watch", "ads.watch", Icon::Video);
}

}  // namespace cs
