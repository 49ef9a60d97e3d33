/*
 * Shows the words of the police radio while a clip plays. The lines are gathered once, when the
 * caption is built, into a map from clip to speaker and words. In each frame the component looks
 * up the clip that is on the air and fills or hides the box.
 */
#include "scenes/chase/radio_caption.h"

#include <map>

#include "content/radio/radio.h"
#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float captionWidth = 620;
constexpr const char* languages[] = {"Eng", "Rus"};  ///< In the order of `Language`.

struct Line {
    std::string speaker, words;
};
using Lines = std::map<const AudioClip*, Line>;

/// What each clip of `data/radio.toml` says, and who says it, in its own language.
Lines linesOfTheRadio(Engine& engine) {
    const Data roles = engine.resources().data("radio")["roles"];
    Lines lines;
    for (const std::string& role : roles.keys()) {
        // The counter moves in step with the suffixes, so "Eng" is read with language 0 and "Rus"
        // with 1. It goes up once in each pass, where the speaker's name is looked up.
        for (int language = 0; const char* suffix : languages) {
            const std::string speaker = phrase(engine.resources(), "police." + roles[role]["speaker"].text())
                                            .in(Language(language++));
            const std::vector<Data> said = roles[role][suffix].items();
            const List<Asset<AudioClip>> clips = radioClips(engine, role + suffix);
            for (int index = 0; index < clips.count(); ++index)
                lines[clips[index].get()] = {speaker, said[static_cast<std::size_t>(index)].text()};
        }
    }
    // The keys are the addresses of clips, so a line is found only if the radio plays the very
    // clip objects that `radioClips` returned here.
    return lines;
}

class RadioCaption : public Component {
public:
    RadioCaption(Ref<DispetcherVoice> radio, Ref<Object> box, Ref<Text> speaker, Ref<Text> words, Lines lines)
        : radio_(radio), box_(box), speaker_(speaker), words_(words), lines_(std::move(lines)) {}

private:
    void onLateUpdate() override {
        // With the radio gone nothing would end the last line, so the box is put away.
        if (!radio_) return box_->setActive(false);
        const DispetcherVoice::Transmission& on = radio_->onTheAir;
        const auto line = on.clip ? lines_.find(on.clip.get()) : lines_.end();
        // The clip is read only once its line is found, which also rules out an empty one. A clip
        // of 3 seconds that began at 10 is captioned until 13.
        const bool speaking = line != lines_.end() && clock().now() < on.since + on.clip->length;
        box_->setActive(speaking);
        if (!speaking) return;
        speaker_->setText(line->second.speaker);
        words_->setText(line->second.words);
    }

    Ref<DispetcherVoice> radio_;
    Ref<Object> box_;
    Ref<Text> speaker_, words_;
    Lines lines_;
};

}  // namespace

void addRadioCaption(const Drive& drive, Ref<DispetcherVoice> radio, Widget signs) {
    const bool touch = drive.scene.engine().input().touchScreen();
    // On a touch screen the caption joins the column of signs, which places it. Elsewhere it
    // stands alone at the bottom of the HUD.
    const Widget box =
        kit::row(touch ? signs : drive.hud.root).named("radio-caption").gap(theme::gap).hidden();
    box.on(theme::glass).padded({theme::gap, theme::tightGap}).width(captionWidth);
    // It only tells, and lets presses through to the controls that it may lie near.
    box.object().get<Image>()->blocksPointer = false;
    if (!touch) box.at(anchor::bottom, theme::hudMargin);
    kit::icon(box, Icon::Radio, theme::accentLight);
    const Widget text = kit::column(box).gap(0).grow();
    Text& speaker = kit::value(text, "radio-speaker", theme::caption).tinted(theme::accentLight).text();
    Text& words = kit::value(text, "radio-words", theme::strong).text();
    // The component gets an object of its own, because the box is switched off between messages
    // and could not bring itself back.
    drive.scene.create("Radio caption")
        .add<RadioCaption>(radio, box, speaker, words, linesOfTheRadio(drive.scene.engine()));
}

}  // namespace cs
