
/*
 * Runs the game with its sound going to a loopback device and judges the music by the samples that
 * come out. The fixture steps the game and the mixer together frame by frame, and reduces what it
 * hears to a peak and a loudness. Silence is mostly judged by the peak, which a single click would
 * raise, and audible music by the loudness. Where it matters which piece is playing, the tests
 * look at the audio sources in the scene instead.
 */
#include <gmock/gmock.h>

#include "content/music/music.h"
#include "frontend/audio/music_fader.h"
#include "platform/scene/scene.h"
#include "support/script_lines.h"

namespace cs::playtest {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;

constexpr float silence = 1e-3f;
constexpr float audible = 0.02f;

/// The real game, heard through the loopback device.
class MusicMix : public testing::Test {
protected:
    struct Heard {
        float peak = 0;
        float loudness = 0;  ///< The root of the mean square.
    };

    void play(const std::string& lines) { playLines(game, lines); }

    Heard listen(double seconds) {
        Heard heard;
        double energy = 0;
        // Each game frame is followed by one frame's worth of mixing, so fades run at the same
        // pace in the game and in the sound.
        for (int frame = roundToInt(seconds * Playthrough::framesPerSecond); frame > 0; --frame) {
            game.playFrame();
            for (const float sample : engine.audio().mixLoopback(1.0 / Playthrough::framesPerSecond)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                energy += sample * sample;
            }
        }
        // The 2 stands for the two channels, whose samples are summed together. A steady level of
        // 0.1 in both comes out as a loudness of 0.1.
        heard.loudness = static_cast<float>(std::sqrt(energy / (2 * seconds * AudioClip::sampleRate)));
        return heard;
    }

    /// What is heard once the click of a control has died away.
    Heard after(const std::string& lines) {
        // Empty lines change nothing, so after("") measures the sound as it stands.
        play(lines);
        listen(0.3);
        return listen(0.7);
    }

    std::vector<Asset<AudioClip>> piecesHeard() {
        std::vector<Asset<AudioClip>> pieces;
        for (const Ref<MusicFader>& fader : engine.scene().findAll<MusicFader>()) {
            const AudioSource& source = *fader->object().get<AudioSource>();
            // A source that has been faded down to zero does not count, even if it is still
            // running.
            if (source.isPlaying() && source.volume > 0) pieces.push_back(source.clip);
        }
        return pieces;
    }

    // The game must be declared before the engine, which is a reference into it.
    Playthrough game{{.audio = AudioOutput::Loopback, .printLogFrom = LogLevel::Warning}};
    Engine& engine = game.engine();
};

TEST_F(MusicMix, FadesInOnTheBootScreen) {
    game.boot();
    EXPECT_LT(listen(0.9).peak, silence);
    // The windows follow one another: this one covers 0.9 to 1.2 s, the next 0.8 s are dropped,
    // and the last covers 2 to 3 s. The fade must still be under a third of its later loudness
    // here.
    const float atFirst = listen(0.3).loudness;
    listen(0.8);
    const float later = listen(1).loudness;
    EXPECT_GT(later, audible);
    EXPECT_GT(atFirst, 0);
    EXPECT_LT(atFirst, later / 3);
}

TEST_F(MusicMix, ThePlaylistAndTheLoopsFollowTheSettingsAtOnce) {
    for (const std::string choice : {"radio", "beach"}) {
        SCOPED_TRACE(choice);
        // The daily rewards have been seen today, and stay out of the way.
        play(
            "date 2026-03-01 12:00:00\nset string LastRewardTime 2026-03-01 12:00:00\n"
            "set float Music_Volume 0.05\nscene menu\nwait 0.4\nclick settings\nwait 0.4\nclick sound-tab");
        play("click " + choice + "-music\nwait 1.5\nexpect shown " + choice + "-music-chosen");
        EXPECT_EQ(piecesHeard().size(), 1);
        // The baseline is taken at the volume of 0.05 set above, which leaves room for a click on
        // the volume control to make it over five times louder.
        const float quiet = after("").loudness;
        EXPECT_GT(quiet, silence);
        EXPECT_GT(after("click volume").loudness, 5 * quiet);
        // Each control is clicked twice, off and on again, so the second control and the next
        // choice start with the sound on.
        for (const std::string click : {"click music", "click sound"}) {
            EXPECT_LT(after(click).peak, silence) << click;
            EXPECT_GT(after(click).loudness, audible) << click;
        }
    }
}

TEST_F(MusicMix, MusicThatWasOffFromTheStartComesBack) {
    play("set int NoMusic 1\nset int MusicSelected 2\nscene menu\nwait 0.4\nclick settings\nwait 1");
    EXPECT_LT(after("click sound-tab").peak, silence);
    EXPECT_GT(after("click music").loudness, audible);
    // The piece selected while the music was off is the one that must start.
    EXPECT_THAT(piecesHeard(), ElementsAre(placeMusic(engine, "sakura")));
}

TEST_F(MusicMix, EachSceneHasOnePieceOfItsOwnKind) {
    const std::pair<std::string, List<Asset<AudioClip>>> scenes[] = {
        {"menu", playlist(engine, "menu")},
        {"solo-beach", {placeMusic(engine, "beach")}},
        {"time-forest", {placeMusic(engine, "forest")}},
        {"rival-beach", playlist(engine, "normal")},
        {"police", playlist(engine, "pursuit")},
        {"garage", playlist(engine, "menu")}};
    for (const auto& [name, pieces] : scenes) {
        play("scene " + name + "\nwait 2.2");
        // The outer matcher demands exactly one piece, so a leftover from the previous scene fails
        // even if the right music is playing.
        EXPECT_THAT(piecesHeard(), ElementsAre(AnyOfArray(pieces.begin(), pieces.end()))) << name;
    }
}

TEST_F(MusicMix, ARaceAtFullVolumeLeavesHeadroom) {
    play("set float Music_Volume 1\nscene solo-beach\nautopilot on");
    EXPECT_LT(listen(10).peak, 0.99f);  // The device's limiter would hold it at 1.
    // A pause silences all but the music.
    EXPECT_GT(after("click pause").loudness, 2 * audible);
}

}  // namespace
}  // namespace cs::playtest
