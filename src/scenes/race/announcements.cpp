/*
 * Builds the race's start overlay and its banners, which are made hidden and play when their
 * object is switched on. Flash does the showing: it brings its object in, waits, fades it out and
 * switches it off. For the countdown, cues on the overlay switch on one word after another, timed
 * back from startDelay.
 */
#include "scenes/race/announcements.h"

#include "driving/races/clocks.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/race/cue.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr int countFrom = 3;
constexpr float titleTime = 3.7f;  ///< Seconds; it is gone when the intro camera is.
// With the fade a word lasts 0.6 + 0.3 = 0.9 seconds, so it is gone before the next one comes a
// second later.
constexpr float countTime = 0.6f;  ///< Seconds.
constexpr float fadeTime = 0.3f;   ///< Seconds.

constexpr float bandTop = 186;  ///< Units; just below the score board.
constexpr float bandWidth = 760;
constexpr float keyHeight = 34;
constexpr Insets keyPadding{12, 0};
constexpr ColorGradient silver{colors::white, theme::muted};
constexpr ColorGradient green{colors::white, theme::money};

/// Lands on the screen when its object is switched on, stays a moment, fades, and switches the object off.
class Flash : public Component {
public:
    // `stay` counts from the switching on and includes the fade in, so below fadeTime the fade out
    // would start before the fade in is done.
    explicit Flash(float stay) : stay_(stay) {}

private:
    void onEnable() override {
        constexpr float startScale = 1.5f;
        RectTransform& rect = *object().get<RectTransform>();
        // Scale and opacity are set back first, since an earlier showing leaves the object at full
        // size and transparent.
        object().setLocalScale(Vec3(startScale));
        rect.opacity = 0;
        rect.scaleTo(1, fadeTime, Ease::Overshoot);
        rect.fadeTo(1, fadeTime);
        after("Fade", stay_, [&rect] { rect.fadeTo(0, fadeTime, Ease::Linear); });
        // Waits for the fade to end, as switching off sooner would cut it short. Once off, the
        // object can be switched on to play again.
        after("Hide", stay_ + fadeTime, [this] { object().setActive(false); });
    }

    float stay_;  ///< Seconds.
};

/// A dark strip with bright edges, which fades away to both sides.
class Band : public Graphic {
public:
    void paint(Painter& painter) override {
        constexpr float edge = 2;
        const float height = painter.size().y;
        // The dark strip goes first, so that the edges are painted over it.
        paintStrip(painter, 0, height, theme::night.withAlpha(0.8f));
        paintStrip(painter, 0, edge, theme::accent);
        paintStrip(painter, height - edge, height, theme::accent);
    }

private:
    static void paintStrip(Painter& painter, float top, float bottom, Color color) {
        constexpr float taper = 130;
        const float width = painter.size().x;
        // The same colour without opacity, so that the ends fade without changing hue.
        const Color clear = color.withAlpha(0);
        painter.fillRect({{0, top}, {taper, bottom}}, {clear, color, {0, 0}, {taper, 0}});
        // The solid part lies between two tapers of 130, from 130 to 630 on a band 760 wide. The
        // band must be wider than 260 for any of it to remain.
        painter.fillRect({{taper, top}, {width - taper, bottom}}, color);
        painter.fillRect({{width - taper, top}, {width, bottom}},
                         {color, clear, {width - taper, 0}, {width, 0}});
    }
};

Widget band(Widget parent, std::string name, float stay) {
    const Widget widget = kit::column(parent).named(std::move(name)).gap(theme::hairGap).padded(theme::gap);
    widget.width(bandWidth).at(anchor::top, bandTop).add<Band>();
    widget.add<Flash>(stay);
    return widget;
}

Widget banner(Widget screen, std::string name, const kit::Words& words, ColorGradient gradient) {
    const Widget widget = band(screen, std::move(name), bannerTime).hidden();
    kit::label(widget, words, theme::shout(76, gradient));
    return widget;
}

void addTitle(Widget overlay, const RaceTitle& title) {
    // Not hidden itself: it lies in the hidden overlay, and so its time starts when that is
    // switched on.
    const Widget card = band(overlay, "race-title", titleTime);
    kit::label(card, title.map, theme::strong).tinted(theme::accentLight).centred();
    kit::label(card, title.mode, theme::digits(48));
    kit::label(card, title.goal, theme::strong).named("goal").centred();
}

void addKeyHint(Widget hints, std::initializer_list<const char*> keys, const kit::Words& action) {
    const Widget hint = kit::row(hints).gap(theme::hairGap);
    for (const char* key : keys) {
        const Widget cap = kit::row(hint).on(theme::raised).height(keyHeight).padded(keyPadding);
        // Needs the cap to have its Image already, so it comes after the background is set.
        cap.object().get<Image>()->cornerRadius = theme::tightGap;
        kit::label(cap, Phrase::verbatim(key), theme::caption).tinted(theme::ink);
    }
    // The row around the label is there for the padding that sets the words off from the keys.
    kit::label(kit::row(hint).padded({theme::tightGap, 0, 0, 0}), action, theme::strong);
}

void addKeyHints(Widget overlay) {
    const Widget hints = kit::row(overlay).named("key-hints").on(theme::glass).gap(theme::wideGap);
    hints.padded({theme::gap, theme::tightGap})
        .at(anchor::bottom, theme::hudMargin)
        .entering(theme::fromBelow);
    addKeyHint(hints, {"W", "A", "S", "D"}, "race.hint_drive");
    addKeyHint(hints, {"Space"}, "race.hint_drift");
}

/// A word of the countdown, which `overlay` sets off `time` seconds after it is switched on itself.
void addCall(Widget overlay, Widget word, Sound beep, float time) {
    constexpr float belowTitle = 60;
    word.at(anchor::centre).hidden().rect().anchoredPosition.y = belowTitle;
    word.add<Flash>(countTime);
    addSoundCue(word, beep);
    // The cue sits on the overlay because the word is still off and couldn't wait for its own
    // moment.
    overlay.add<Cue>(time, [word = Ref<Object>(word.object())] { word->setActive(true); });
}

}  // namespace

// Returned hidden; switching it on starts the title and the countdown together. Touch leaves out
// only the key hints.
Widget addStartOverlay(Widget screen, const RaceTitle& title, bool touch) {
    const Widget overlay = screen.child("start-overlay").hidden();
    addTitle(overlay, title);
    if (!touch) addKeyHints(overlay);
    // The 3 comes three seconds before startDelay and the 1 one second before, so startDelay must
    // not be less than countFrom.
    for (int count = countFrom; count > 0; --count) {
        const std::string digit = std::to_string(count);
        const Widget word = kit::label(overlay, Phrase::verbatim(digit), theme::shout(170, theme::fire));
        addCall(overlay, word.named("count-" + digit), Sound::CountdownBeep, startDelay - count);
    }
    // This word hangs from the screen, not the overlay, so it can outlast the overlay. Its cue is
    // still on the overlay, which has to stay on until startDelay.
    addCall(overlay, kit::label(screen, "race.go", theme::shout(130, green)).named("go"), Sound::CountdownGo,
            startDelay);
    return overlay;
}

Widget addPlaceBanner(Widget screen, std::string name, const kit::Words& place) {
    constexpr float stay = 2.4f;
    constexpr float top = 128, width = 600;  // Units; above the horizon, so that the road stays in view.
    const Widget widget = band(screen, std::move(name), stay).hidden();
    // Replaces the width, padding and place that band has just set, so it must come after it.
    widget.width(width).padded(theme::tightGap).at(anchor::top, top);
    kit::label(widget, place, theme::digits(32));
    return widget;
}

Widget addFinishBanner(Widget screen) {
    return banner(screen, "finish-banner", "race.finish", silver);
}

Widget addTimeUpBanner(Widget screen) {
    return banner(screen, "time-up-banner", "race.time_up", theme::fire);
}

}  // namespace cs
