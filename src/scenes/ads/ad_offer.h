#pragma once

#include "garage/ads/rewarded_panel.h"
#include "scenes/ads/creatives.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"

// What every offer of a reward for an advertisement is made of: the button that asks for the ad, and the
// dialog in which it loads and from which it is shown.

namespace cs {

/// What an offer pays, as it is shown.
struct Prize {
    Icon icon;
    Color tint;
    kit::Words amount;  ///< Such as "+7500".
};

/// The dialog in which an offer's ad loads: the panel's waiting panel.
struct AdDialog {
    Widget root;   ///< Starts switched off.
    Widget play;   ///< Shows the ad, and closes the dialog.
    Widget close;  ///< Comes with the ad, or when it is slow to come.
};

/// On the scene's screen for these dialogs, which lies over every other but the ad itself. Its widgets are
/// "<name>-ad", "<name>-ad-play" and "<name>-ad-close".
AdDialog addAdDialog(Scene& scene, const std::string& name, const Prize& prize);

// The parts of a dialog about an advertisement.

/// Its title, beside the badge of advertisements.
void addAdHeading(Widget parent, const kit::Words& title);
/// "Loading the advertisement…", with a turning ring.
Widget addLoadingLine(Widget parent);
/// A line with a large icon that says how the loading goes.
Widget addStatusLine(Widget parent, Icon icon, Color tint, const kit::Words& words);

/// Has `button` hide `dialog` too, with no key of its own. Returns `button`.
Widget dismissing(Widget dialog, Widget button);

/// An offer with a tile of its own: the prize, what it is, and the button "<name>-watch". Returns the column
/// below the words, for a count or a clock.
struct OfferTile {
    Widget tile;
    Widget prize;  ///< The row that shows the prize, with room at its end.
    Widget extra;
    Widget room;  ///< Takes the spare length above the button: a place for a picture of the prize.
    Widget watch;
};
OfferTile addOfferTile(Widget parent, const std::string& name, const Prize& prize, const kit::Words& title,
                       const kit::Words& about);

/// An offer on one line, in a panel that is about something else. Its button is "<name>-watch".
Widget addOfferLine(Widget parent, const std::string& name, const Prize& prize, const kit::Words& about);

/// Gives `panel` the unit of `placement`, its dialog and messages, and has `ask` load its ad.
template <class Panel>
Panel& wireOffer(Panel& panel, Widget ask, const AdDialog& dialog, std::string_view placement,
                 const kit::Words& done) {
    Engine& engine = ask.engine();
    supplyAdCreatives(engine);
    panel.adUnitId = adUnit(engine, placement);
    panel._Wait_Please = dialog.root;
    panel._b_Loaded = dialog.play;
    panel._b_NOT_Loaded = dialog.close;
    panel._panel = kit::acceptedMessage(done);
    panel._m_NotLoaded = kit::declinedMessage("ads.not_loaded");
    ask.onClick(panel, &Panel::LoadRewardedAd);
    dialog.play.onClick(panel, &Panel::ShowRewardedAd);
    return panel;
}

}  // namespace cs
