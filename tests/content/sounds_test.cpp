/*
 * Renders the sound effects and checks the raw samples for length, loudness, centring and clicks,
 * with one rule for loops and another for sounds that play once. The last test then mixes several
 * of them in a running game to see that together they leave headroom.
 */
#include "content/sounds/sounds.h"

#include <numeric>

#include "platform/audio/audio_source.h"
#include "support/test_game.h"

namespace cs {
namespace {

// A sound in this list is judged by its loop point. One that is not listed has to begin and end
// near silence instead.
constexpr Sound loops[] = {Sound::Engine, Sound::Screech, Sound::Surf,   Sound::Siren,
                           Sound::Birds,  Sound::Wind,    Sound::Harbour};

float peakOf(const std::vector<float>& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// How sharply the first channel bends at the loop point, relative to how much it does as a rule.
double kinkAtLoopPoint(const std::vector<float>& samples, std::size_t channels) {
    // Three neighbouring samples on a straight line give 0, and a sudden jump such as 0, 0, 1
    // gives 1. The index wraps, so the last samples are compared with the first ones.
    const auto bend = [&](std::size_t i) {
        const auto at = [&](std::size_t offset) { return samples[(i + offset * channels) % samples.size()]; };
        return std::abs(at(0) - 2 * at(1) + at(2));
    };
    double squares = 0;
    for (std::size_t i = 0; i < samples.size(); i += channels) squares += bend(i) * bend(i);
    const double usual = std::sqrt(squares * channels / samples.size());
    // Two bends span the seam: in 100 mono samples they are the one from 98 (98, 99, 0) and the
    // one from 99 (99, 0, 1).
    return std::max(bend(samples.size() - channels), bend(samples.size() - 2 * channels)) / usual;
}

TEST(Sounds, AreAsLongAsTheySayCentredAndFreeOfClicks) {
    Assets assets;
    for (int index = 0; index < static_cast<int>(Sound::count); ++index) {
        SCOPED_TRACE(index);
        const Asset<AudioClip> clip = sound(assets, static_cast<Sound>(index));
        const std::vector<float> samples = clip->render();
        const std::size_t channels = clip->stereo ? 2 : 1;
        ASSERT_EQ(samples.size(), channels * roundToInt(clip->length * AudioClip::sampleRate));
        EXPECT_GT(peakOf(samples), 0.05f);
        // The 0.0 makes the sum a double. A mean away from zero would be a constant offset in the
        // sound.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002);
        if (std::ranges::count(loops, static_cast<Sound>(index))) {
            EXPECT_LT(kinkAtLoopPoint(samples, channels), 3);
        } else {
            EXPECT_LT(peakOf({samples.front(), samples.back()}), 0.001f);
        }
    }
}

TEST(Sounds, ARaceAtItsLoudestStaysBelowFullScale) {
    TestGame game({.audio = AudioOutput::Loopback});
    Object& car = game.scene().create("car");
    car.add<AudioListener>();
    for (const Sound loop : {Sound::Engine, Sound::Screech, Sound::Surf}) {
        auto& source = car.add<AudioSource>();
        source.clip = sound(game.engine().assets(), loop);
        source.loop = true;
        source.play();
    }
    game.play(0.2);
    for (const Sound shot : {Sound::Turbo, Sound::Backfire, Sound::Crash}) {
        // The three shots go through one source and are to sound together with the loops already
        // running.
        car.get<AudioSource>()->playOneShot(sound(game.engine().assets(), shot));
    }
    game.playFrames();
    const float peak = peakOf(game.engine().audio().mixLoopback(2));
    // The lower bound catches a mix in which the sounds never started, which would pass the upper
    // one easily.
    EXPECT_GT(peak, 0.4f);
    EXPECT_LT(peak, 0.95f) << "the limiter has had to step in";
}

}  // namespace
}  // namespace cs
