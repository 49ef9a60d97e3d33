#include "scenes/kit/messages.h"

#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/containers.h"

namespace cs::kit {

namespace {

constexpr int aboveEverything = 2000;
constexpr Vec2 fromAbove{0, -40};
constexpr Vec2 overTheRoad{0.5f, 0.3f};

/// The life of a message. It goes by real time, so that a pause does not keep it up.
class Message : public Component {
public:
    explicit Message(Sound sound) : sound_(sound) {}

private:
    static constexpr float readingTime = 2.2f;  // s
    static constexpr float fadeTime = 0.3f;     // s

    void onCreate() override {
        for (const Ref<Message>& other : scene().findAll<Message>()) {
            if (other.get() != this) other->object().destroy();
        }
        goesAt_ = clock().unscaledNow() + readingTime + fadeTime;
        object().get<RectTransform>()->fadeTo(0, fadeTime, Ease::In, readingTime);
        object().get<AudioSource>()->playOneShot(sound(engine().assets(), sound_));
    }

    void onUpdate() override {
        if (clock().unscaledNow() >= goesAt_) object().destroy();
    }

    Sound sound_;
    double goesAt_ = 0;
};

/// Where a message stands: just below the top bar, or in a drive a third of the way down, clear of the HUD.
enum class Place { BelowTopBar, OverTheRoad };

/// A dialog stands in the middle of the screen with its title at the top, where a message below the top bar
/// would cover it.
bool aDialogIsOpen(const Scene& scene) {
    return std::ranges::any_of(scene.findAll<Backdrop>(),
                               [](const Ref<Backdrop>& veil) { return veil->blocksPointer; });
}

Template message(std::string name, const Words& words, Icon which, Color tint, Sound sound,
                 Place place = Place::BelowTopBar) {
    return {std::move(name), [=](Object& object) {
                object.add<RectTransform>();
                object.add<Canvas>(aboveEverything);
                object.add<AudioSource>().ignoresPause = true;
                object.add<Message>(sound);

                // Just below the top bar, where the cash that it is often about stays in sight; under a
                // dialog, which hides the top bar anyway, at the foot of the screen.
                const float belowTopBar = theme::margin + Widget(object).touchSize();
                const Widget plate = row(object).padded({theme::wideGap, theme::gap});
                if (place == Place::OverTheRoad) {
                    plate.at(overTheRoad, 0).entering(fromAbove);
                } else if (aDialogIsOpen(object.scene())) {
                    plate.at(anchor::bottom, theme::tightGap).entering(theme::fromBelow);
                } else {
                    plate.at(anchor::top, belowTopBar).entering(fromAbove);
                }
                plate
                    .add<Image>(ImageStyle{.color = theme::night,
                                           .cornerRadius = theme::panelRadius,
                                           .outline = tint,
                                           .shadow = tint.withAlpha(0.3f)})
                    .blocksPointer = false;
                icon(plate, which, tint, theme::iconFor(theme::heading));
                label(plate, words, theme::heading);
            }};
}

}  // namespace

void clearMessages(Scene& scene) {
    for (const Ref<Message>& message : scene.findAll<Message>()) message->object().destroy();
}

Template acceptedMessage(const Words& words) {
    return message("accepted", words, Icon::Check, theme::money, Sound::Cash);
}

Template declinedMessage(const Words& words) {
    return message("declined", words, Icon::Refused, theme::accent, Sound::Refusal);
}

Template infoMessage(const Words& words, Icon icon) {
    return message("info", words, icon, theme::gold, Sound::Notice);
}

Template pickupMessage(const Words& words, Icon icon, Color tint) {
    return message("pickup", words, icon, tint, Sound::Cash, Place::OverTheRoad);
}

}  // namespace cs::kit
