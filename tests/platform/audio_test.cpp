/*
 * Measures sound by mixing a game's audio into memory and analysing the samples, with no need for
 * a sound device. Stage sets up a listener and a looping sine tone; listen plays the game frame by
 * frame, mixes the same span of audio and reports peaks, frequency and the steepest jump between
 * samples. Most tests change one property of the source or the listener and compare such
 * measurements. Fades and glides take time, so steady values are read through settled, which lets
 * 0.4 s pass before it measures.
 */
#include <atomic>

#include "platform/audio/audio_source.h"
#include "support/test_game.h"

namespace cs {
namespace {

constexpr float toneHz = 400;
constexpr float silence = 1e-4f;

Asset<AudioClip> tone(float length = 1) {
    // The length is captured by value because the samples are rendered later, when this function
    // has returned. A clip of one second holds 400 whole periods, so looping it makes no jump at
    // the seam.
    return makeAsset(AudioClip{.length = length, .render = [length] {
                                   std::vector<float> samples(roundToInt(length * AudioClip::sampleRate));
                                   for (std::size_t i = 0; i < samples.size(); ++i) {
                                       samples[i] =
                                           0.5f * std::sin(2 * pi * toneHz * i / AudioClip::sampleRate);
                                   }
                                   return samples;
                               }});
}

struct Heard {
    float left = 0, right = 0;  ///< Peaks.
    float hz = 0;
    float steepest = 0;  ///< The greatest difference between neighbouring samples.
};

/// A listener at the origin and a looping tone, mixed into a buffer.
class Stage {
public:
    // The game also has a scene with nothing but a listener, so a sound that outlives the first
    // scene can still be heard in the next.
    explicit Stage(AudioOutput output = AudioOutput::Loopback)
        : game({.scenes = {{"next", [](Scene& next) { next.create("ears").add<AudioListener>(); }}},
                .audio = output}) {
        source.clip = tone();
        source.loop = true;
    }

    void playAt(Vec3 position) {
        source.spatial = true;
        source.object().setPosition(position);
        source.play();
    }

    Heard listen(
        double seconds, const std::function<void()>& eachFrame = [] {}) {
        Heard heard;
        for (int frame = roundToInt(seconds / TestGame::frameLength); frame > 0; --frame) {
            eachFrame();
            game.playFrames();
            // Mixing one frame of audio for each frame played keeps sound and game time together.
            // Samples alternate left and right, hence the step of two below.
            const std::vector<float> mixed = game.engine().audio().mixLoopback(TestGame::frameLength);
            for (std::size_t i = 0; i < mixed.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(mixed[i]));
                heard.right = std::max(heard.right, std::abs(mixed[i + 1]));
                heard.steepest = std::max(heard.steepest, std::abs(mixed[i] - last_));
                // Counts the left channel's upward zero crossings, one per period, and scales them
                // to a second. Over 0.5 s a crossing is worth 2 Hz, so a tolerance of 4 Hz allows
                // two of them.
                if (last_ < 0 && mixed[i] >= 0) heard.hz += static_cast<float>(1 / seconds);
                last_ = mixed[i];
            }
        }
        return heard;
    }

    /// What is heard once fades and glides are over.
    Heard settled() {
        listen(0.4);
        return listen(0.5);
    }

    TestGame game;
    AudioListener& ears = game.scene().create("ears").add<AudioListener>();
    AudioSource& source = game.scene().create("source").add<AudioSource>();

private:
    // Kept between frames and between calls, so that a jump at the seam of two buffers is measured
    // too.
    float last_ = 0;
};

TEST(Audio, ComesFromItsSideOfTheListener) {
    const struct {
        Vec3 position;
        float listenerYaw;
        bool onTheRight;
    } cases[] = {
        {{6, 0, 0}, 0, true}, {{-6, 0, 0}, 0, false}, {{0, 0, 6}, 90, false}, {{0, 0, 6}, -90, true}};
    for (const auto& c : cases) {
        Stage stage;
        stage.ears.object().setRotation(euler(0, c.listenerYaw, 0));
        stage.playAt(c.position);
        const Heard heard = stage.settled();
        EXPECT_GT(c.onTheRight ? heard.right / heard.left : heard.left / heard.right, 3);
    }
}

TEST(Audio, FadesWithDistanceUnlessItIsFlat) {
    Stage stage;
    const auto levelAt = [&](float distance) {
        stage.playAt({0, 0, distance});
        return stage.settled().left;
    };
    // Level falls with the inverse of distance, so a source four times as far away is a quarter as
    // loud.
    EXPECT_NEAR(levelAt(16) / levelAt(64), 4, 0.3);
    EXPECT_LT(levelAt(stage.source.maxDistance), silence);
    // The source stays at its greatest distance, where it was silent a moment ago, so distance no
    // longer counts once it is not spatial.
    stage.source.spatial = false;
    EXPECT_GT(stage.settled().left, 0.2f);
}

TEST(Audio, PitchGlidesAndLeavesOneShotsAlone) {
    Stage stage;
    stage.source.play();
    EXPECT_NEAR(stage.settled().hz, toneHz, 4);
    stage.source.pitch = 2;
    // Halfway through the glide the average must lie between the old pitch and the new. In 0.05 s
    // one crossing counts for 20 Hz, hence the wide tolerance of 80 Hz.
    EXPECT_NEAR(stage.listen(0.05).hz, 1.4 * toneHz, 0.2 * toneHz);
    EXPECT_NEAR(stage.settled().hz, 2 * toneHz, 4);

    stage.source.stop();
    // The source's pitch is still 2 here, yet the one-shot has to sound at 400 Hz.
    stage.source.playOneShot(tone());
    EXPECT_NEAR(stage.settled().hz, toneHz, 4);
}

TEST(Audio, MovementShiftsThePitchButACutDoesNot) {
    Stage stage;
    Object& car = stage.source.object();
    stage.playAt({0, 0, 80});
    const auto approach = [&] {
        // Closes in at 34.3 m/s, a tenth of the speed of sound, which raises the tone to 400 /
        // 0.9, about 444 Hz.
        car.setPosition(car.position() - Vec3(0, 0, 34.3f * TestGame::frameLength));
    };
    stage.listen(0.5, approach);
    EXPECT_NEAR(stage.listen(0.5, approach).hz, toneHz / 0.9f, 5);

    stage.settled();
    // The listener jumps 30 m at once. Taken for movement, that would bend the pitch sharply; over
    // 0.25 s one crossing is worth 4 Hz, so 5 Hz leaves room for one.
    stage.ears.object().teleport({{0, 0, 30}});
    EXPECT_NEAR(stage.listen(0.25).hz, toneHz, 5);
}

TEST(Audio, StartsAndStopsWithoutAClick) {
    Stage stage;
    stage.source.play();
    const float steadySlope = stage.settled().steepest;
    // These are fractions of a period: the tone starts at its peak, at its falling zero crossing
    // and at its trough. Starting at a peak without a fade would jump from 0 to full level in one
    // sample.
    for (const float crest : {0.25f, 0.5f, 0.75f}) {
        stage.source.stop();
        EXPECT_LT(stage.listen(0.3).steepest, 1.2f * steadySlope);
        stage.source.startTime = crest / toneHz;
        stage.source.play();
        EXPECT_LT(stage.listen(0.3).steepest, 1.2f * steadySlope);
    }
}

TEST(Audio, IsSilentWithoutAListenerAndEachGameHasItsOwn) {
    Stage deaf, other;
    deaf.source.play();
    other.source.play();
    deaf.ears.setEnabled(false);
    EXPECT_LT(deaf.settled().left, silence);
    EXPECT_GT(other.settled().left, 0.2f);
    // The tone is heard again without another play, so a missing listener mutes a source but does
    // not stop it.
    deaf.ears.setEnabled(true);
    EXPECT_GT(deaf.settled().left, 0.2f);
}

TEST(Audio, APauseHoldsTheWorldButNotTheMusic) {
    Stage stage;
    stage.source.play();
    stage.settled();
    const float time = stage.source.time();
    stage.game.engine().clock().setTimeScale(0);
    EXPECT_LT(stage.settled().left, silence);
    // The position must be exactly the same after 0.9 s of paused frames, not just close to it.
    EXPECT_EQ(stage.source.time(), time);
    stage.source.ignoresPause = true;
    EXPECT_GT(stage.settled().left, 0.2f);
}

TEST(Audio, OnlyAMenuSoundOutlivesItsScene) {
    for (const bool menu : {false, true}) {
        Stage stage;
        stage.source.ignoresPause = menu;
        stage.source.playOneShot(tone());
        stage.game.engine().scenes().load(0);
        // A kept sound lasts one second and the first measurement ends at 0.9 s, so it is still
        // heard there. The second starts after its end and must find silence, which also shows
        // that a one-shot ignores the source's loop setting.
        EXPECT_EQ(stage.settled().left > silence, menu);
        EXPECT_LT(stage.settled().left, silence);
    }
}

TEST(Audio, APileUpNeitherClipsNorSilencesALoop) {
    Stage stage;
    const Asset<AudioClip> crash = tone();
    for (int count = 0; count < 300; ++count) stage.source.playOneShot(crash);
    // Simply added up, 300 peaks of 0.5 would reach 150, so the mix has to hold the sum down to
    // full scale.
    EXPECT_LT(stage.settled().left, 1.001f);

    Stage muffled;
    for (int count = 0; count < 300; ++count) muffled.source.playOneShot(crash, 1e-5f);
    // The loop starts last, behind 300 sounds too faint to hear, and must not lose its place to
    // them.
    muffled.source.play();
    EXPECT_GT(muffled.settled().left, 0.2f);
}

TEST(Audio, AStreamPlaysWithoutGapsAndIsMadeOnlyWhileItIsHeard) {
    constexpr float blockLength = 0.1f;  // A whole number of the tone's periods.
    // The stream writes to this list and the counter below, so both are declared before the stage
    // and outlive it.
    std::vector<float> starts;
    std::atomic<int> blocks = 0;
    Stage stage;
    stage.source.clip =
        makeAsset(AudioClip{.length = 60, .stream = [&](float startTime, bool) -> AudioStream {
                                starts.push_back(startTime);
                                return [&] {
                                    ++blocks;
                                    return tone(blockLength)->render();
                                };
                            }});
    stage.source.play();
    stage.listen(0.5);
    const Heard heard = stage.listen(1.5);
    EXPECT_NEAR(heard.hz, toneHz, 2);
    EXPECT_LT(heard.steepest, 0.03f);
    // Two seconds have been played, so the blocks made may run less than one second ahead,
    // although the clip is a minute long.
    EXPECT_LT(blocks * blockLength, 3);

    stage.source.volume = 0;
    stage.listen(0.5);
    const int made = blocks;
    EXPECT_LT(stage.listen(1).left, silence);
    EXPECT_EQ(blocks, made);

    stage.source.volume = 1;
    EXPECT_GT(stage.listen(0.2).left, 0.2f);
    // The stream is opened twice, at the start and when the volume returns. Its place moved on
    // while it was muted: 0.5 + 1.5 + 0.5 + 1 gives 3.5 s.
    EXPECT_THAT(starts, testing::Pointwise(testing::FloatNear(0.05f), {0.0f, 3.5f}));
}

TEST(Audio, KeepsTheSameTimeWithoutADeviceAndRendersNothing) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        std::atomic<int> renders = 0;
        Stage stage(output);
        stage.source.clip = makeAsset(AudioClip{.length = 1, .render = [&] {
                                                    ++renders;
                                                    return tone()->render();
                                                }});
        stage.source.loop = false;
        stage.source.pitch = 2;
        stage.source.play();
        // At pitch 2 the one-second clip lasts 0.5 s, so it is still playing at 0.45 s and over at
        // 0.55 s, with or without an output.
        stage.listen(0.45);
        EXPECT_TRUE(stage.source.isPlaying());
        stage.listen(0.1);
        EXPECT_FALSE(stage.source.isPlaying());

        stage.source.play();
        stage.listen(0.1);
        stage.source.object().setActive(false);
        EXPECT_FALSE(stage.source.isPlaying());
        // The clip was played twice but rendered once, so its samples are reused. Without an
        // output its length alone decides when it ends.
        EXPECT_EQ(renders, output == AudioOutput::Loopback ? 1 : 0);
    }
}

}  // namespace
}  // namespace cs
