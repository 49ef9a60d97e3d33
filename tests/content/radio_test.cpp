/*
 * Checks the recorded radio lines from the data up to the mixed output. The roles listed in the
 * radio data lead to the clip sets, whose number and length are checked, and two of the sets are
 * played through a loopback mix to tell speech from steady noise.
 */
#include "content/radio/radio.h"

#include "platform/audio/audio_source.h"
#include "support/speech.h"
#include "support/test_game.h"

namespace cs {
namespace {

TEST(RadioClips, EverySetHasSeveralRecordedLines) {
    TestGame game;
    const std::vector<std::string> roles = game.engine().resources().data("radio")["roles"].keys();
    EXPECT_EQ(roles.size(), 11u);
    for (const std::string& role : roles) {
        // A role in the data stands for two sets, one per language, so both suffixes must lead to
        // clips.
        for (const std::string& set : {role + "Eng", role + "Rus"}) {
            const auto clips = radioClips(game.engine(), set);
            EXPECT_GE(clips.count(), 3) << set;
            for (const auto& clip : clips) EXPECT_TRUE(clip->length > 1 && clip->length < 6) << set;
        }
    }
}

TEST(RadioClips, TheMixHasSpeechInBothLanguages) {
    for (const char* set : {"c_ArrestEng", "d_StartRus"}) {
        // A new game for each set keeps the first clip out of the second mix.
        TestGame game({.audio = AudioOutput::Loopback});
        Object& radio = game.scene().create("radio");
        radio.add<AudioListener>();
        auto& source = radio.add<AudioSource>();
        game.playFrames();
        const Asset<AudioClip> clip = radioClips(game.engine(), set)[0];
        source.playOneShot(clip);
        game.playFrames();

        // Hiss or a tone is steady. Syllables come and go.
        const std::vector<float> levels = speechLevels(game.engine().audio().mixLoopback(clip->length));
        const float loudest = std::ranges::max(levels);
        int syllables = 0;
        for (std::size_t i = 1; i < levels.size(); ++i) {
            // A syllable is counted where the level climbs through half of the loudest: 0.02,
            // 0.10, 0.03, 0.12 has its limit at 0.06 and gives two, while a steady tone gives
            // none.
            syllables += levels[i - 1] < loudest / 2 && levels[i] >= loudest / 2;
        }
        EXPECT_GT(loudest, 0.08f) << set;
        EXPECT_GE(syllables, 5) << set;
    }
}

TEST(RadioClips, AMissingRecordingIsNamed) {
    EXPECT_THAT(
        [] { transmission("voices/nobody-0.wav"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("nobody-0.wav: the recording is missing")));
}

}  // namespace
}  // namespace cs
