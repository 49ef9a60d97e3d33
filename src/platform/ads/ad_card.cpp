/*
 * Builds an advertisement's screen and runs its countdown. `addAdCard` makes the canvas and its
 * `AdCard`, then the helpers hang the bar, the creative and the progress track on it, and hand the
 * player the `countdown` and `progress` that it updates. Both must be set before the card starts,
 * since `onStart` already writes to them. The time running out and the close button meet in `end`,
 * which reports whether the ad was watched.
 */
#include "platform/ads/ad_card.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/painter.h"

namespace cs {

namespace {

constexpr int frontmost = 5000;  ///< Over the game's messages and loading screens.

// Canvas units.
constexpr float margin = 32;
constexpr float barHeight = 66;
constexpr Vec2 pictureSize{720, 405};
constexpr float symbolSize = 260;
constexpr float smallSymbolSize = 168;  ///< Over a scene, which says the rest.
constexpr float taglineWidth = 860;
constexpr float trackHeight = 8;

/// A soft light behind the creative.
class Glow : public Graphic {
public:
    explicit Glow(Color color) : color_(color) {}

    void paint(Painter& painter) override { painter.glow(painter.rect(), color_); }

private:
    Color color_;
};

/// A picture that covers the card, cropped rather than stretched, darkened towards the bottom where the
/// words stand.
class Scenery : public Graphic {
public:
    Scenery(Sprite sprite, Color shade) : sprite_(std::move(sprite)), shade_(shade) {}

    void paint(Painter& painter) override {
        const Rect rect = painter.rect();
        // A copy takes the crop, because the crop depends on the card's present size. `sprite_`
        // stays whole for the next paint, which may have another shape to fill.
        Sprite cropped = sprite_;
        cropped.uv = croppedToFill(rect.size(), sprite_.pixelSize());
        painter.picture(rect, cropped);
        painter.fillRect(rect, Brush(shade_.withAlpha(0.35f), shade_.withAlpha(0.92f), rect.min,
                                     {rect.min.x, rect.max.y}));
    }

private:
    Sprite sprite_;
    Color shade_;
};

// Puts the number in place of the first "{}": "Ends in {} s" with 5 becomes "Ends in 5 s". Words
// without a slot come back unchanged. A plain replacement leaves other braces in the words alone,
// where a format call could fail on them.
std::string withSeconds(std::string_view words, int seconds) {
    std::string text(words);
    if (const auto slot = text.find("{}"); slot != std::string::npos)
        text.replace(slot, 2, std::to_string(seconds));
    return text;
}

Text& addText(Object& parent, std::string name, std::string text, const TextStyle& style,
              const Placement& placement = {}) {
    return addRect(parent, std::move(name), placement).add<Text>(std::move(text), style);
}

void addTopBar(Object& card, const AdFrame& frame, AdCard& player) {
    Object& bar = addRect(card, "ad-bar", Placement::across(anchor::top, barHeight, Vec2(margin)));
    bar.add<Row>(StackStyle{.spacing = 16, .across = Align::Centre});

    Object& mark = addRect(bar, "ad-mark");
    mark.add<Row>(StackStyle{.padding = {14, 6}});
    mark.add<Image>(ImageStyle{.color = frame.accent, .cornerRadius = 8});
    addText(mark, "words", frame.mark,
            {.font = Font::Bold, .size = 16, .color = frame.ink, .letterSpacing = 0.14f});
    player.countdown = addText(bar, "ad-countdown", "", {.font = Font::Bold, .size = 22, .color = frame.ink});
    // Takes up the free width, which pushes the close button to the far end of the bar.
    addRect(bar, "spacer", Placement::flexible());

    Object& close = addRect(bar, "ad-close", Placement::sized(Vec2(barHeight)));
    // The button is a square of 66 units, so a radius of half that, 33, makes it a circle.
    close.add<Image>(ImageStyle{.color = frame.surface,
                                .cornerRadius = barHeight / 2,
                                .outline = frame.ink.withAlpha(0.25f),
                                .outlineWidth = 1});
    addText(close, "symbol", frame.closeSymbol, {.size = 34, .color = frame.ink});
    // `player` is captured by reference, which holds because the button belongs to the same card
    // as the player.
    close.add<Button>(Key::Escape).onClick.add(player, [&player] { player.close(); });
}

void addCreative(Object& card, const LoadedAd& ad, AdCard& player, std::function<void()> clicked) {
    const AdFrame& frame = ad.frame;
    const AdCreative& creative = ad.creative;
    // Over a scene, a shadow that the words stand out from.
    addRect(card, "ad-glow", Placement::at(anchor::centre, {1200, 640}))
        .add<Glow>(creative.scenery ? frame.backdrop.withAlpha(0.55f) : frame.accent.withAlpha(0.22f));

    Object& body = addRect(card, "ad-creative", Placement::at(anchor::centre).moved({0, 12}));
    body.add<Column>(StackStyle{.spacing = 14, .across = Align::Centre});
    // The button is on the whole body, so the picture, headline and tagline are one target. A
    // click calls `clicked` and does not itself end the card.
    body.add<Button>().onClick.add(player, std::move(clicked));

    if (creative.picture) {
        addRect(body, "picture", Placement::sized(pictureSize))
            .add<Image>(ImageStyle{.sprite = creative.picture(), .keepAspect = true});
    } else {
        // Disc and glyph both scale from this. At 260 the radius is 130 and the glyph about 151;
        // over a scene, 168 gives 84 and about 97.
        const float size = creative.scenery ? smallSymbolSize : symbolSize;
        Object& disc = addRect(body, "symbol", Placement::sized(Vec2(size)));
        disc.add<Image>(ImageStyle{.color = frame.surface,
                                   .cornerRadius = size / 2,
                                   .outline = frame.accent,
                                   .outlineWidth = 3,
                                   .shadow = frame.accent.withAlpha(0.35f),
                                   .shadowWidth = 40});
        addText(disc, "glyph", creative.symbol,
                {.size = size * 0.58f, .color = frame.accent, .shrinkToFit = false});
    }
    addText(body, "headline", creative.headline,
            {.font = Font::Bold, .size = 60, .color = frame.ink, .italic = true});
    addText(body, "tagline", creative.tagline,
            {.size = 26, .color = creative.scenery ? frame.ink : frame.muted, .wrap = true},
            Placement::sized({taglineWidth, 0}));
}

void addProgress(Object& card, const AdFrame& frame, AdCard& player) {
    Object& track =
        addRect(card, "ad-progress", Placement::across(anchor::bottom, trackHeight, Vec2(margin)));
    track.add<Image>(ImageStyle{.color = frame.ink.withAlpha(0.12f), .cornerRadius = trackHeight / 2});
    // Starts empty; `AdCard::show` fills it as time passes.
    player.progress =
        addRect(track, "done")
            .add<Image>(ImageStyle{.color = frame.accent, .cornerRadius = trackHeight / 2, .fillAmount = 0});
}

}  // namespace

void AdCard::onStart() {
    // Taken at the start and not in the constructor, so time between building the card and
    // starting it does not count as watched.
    startedAt_ = clock().unscaledNow();
    show(seconds_);
}

void AdCard::onUpdate() {
    const double left = seconds_ - (clock().unscaledNow() - startedAt_);
    // Ending before `show` keeps zero and negative times off the screen: while the ad runs, the
    // countdown goes no lower than 1.
    if (left <= 0) return end(true);
    show(left);
}

void AdCard::show(double left) {
    // Rounded up, so 4.2 seconds left reads as 5 and 0.3 as 1.
    countdown->setText(withSeconds(countdownWords_, static_cast<int>(std::ceil(left))));
    // The share already played: with 4 of 5 seconds left it is 0.2. `seconds_` must be above zero,
    // as it is the divisor.
    progress->fillAmount = static_cast<float>(1 - left / seconds_);
}

void AdCard::end(bool watched) {
    // Closing and running out of time can both arrive here. The first one decides `watched`, and
    // `ended_` is not called twice.
    if (over_) return;
    // Set before `ended_` is called, so a callback that asks `running()` is already told no.
    over_ = true;
    object().setActive(false);
    object().destroy();
    // Read after `destroy()`, so the component has to outlive that call.
    ended_(watched);
}

Object& addAdCard(Scene& scene, const LoadedAd& ad, bool rewarded, std::function<void(bool watched)> ended,
                  std::function<void()> clicked) {
    Object& card = addCanvas(scene, "ad-card", frontmost);
    card.layer = uiLayer;
    card.add<Image>(ImageStyle{.color = ad.frame.backdrop, .gradientTo = ad.frame.surface});
    // `rewarded` changes just the countdown's words here. Granting a reward is left to whoever
    // receives `ended`.
    auto& player = card.add<AdCard>(Ads::watchTime, rewarded ? ad.frame.rewardCountdown : ad.frame.countdown,
                                    std::move(ended));
    // Added before the bar and the creative, so that it lies behind them.
    if (ad.creative.scenery)
        addRect(card, "ad-scenery", Placement::fill()).add<Scenery>(ad.creative.scenery(), ad.frame.backdrop);
    addTopBar(card, ad.frame, player);
    addCreative(card, ad, player, std::move(clicked));
    addProgress(card, ad.frame, player);
    return card;
}

}  // namespace cs
