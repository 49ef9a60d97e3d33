/*
 * Follows a piece of music from text to sound. Small pieces are written as TOML and read into
 * scores, whose notes are checked as numbers. The sequencer then turns such scores into waves,
 * beat by beat, which are compared or measured for loudness. The last test plays the game's own
 * tracks through a test game instead.
 */
#include "content/music/music.h"

#include "content/music/sequencer.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace cs::music {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A piece of one section, in which `play` may use the pattern "p".
Score written(std::string_view chords, std::string_view pattern, std::string_view play = "keys:p") {
    const TempFolder folder;
    const std::filesystem::path file = folder.write(
        "piece.toml", fmt::format("tempo = 200\npump = 0\nlevel = 1\nchords.a = '{}'\npatterns.p = '{}'\n"
                                  "sections = [{{ chords = 'a', play = '{}' }}]\n",
                                  chords, pattern, play));
    return readScore(Data::load(file), Resources(Resources::defaultFolder()).data("music/common"));
}

// A sequencer that has finished hands out empty beats, which add nothing, so the wave can be
// shorter than count beats.
synth::Wave beats(Sequencer& sequencer, int count) {
    synth::Wave all;
    while (count-- > 0) std::ranges::copy(sequencer.nextBeat(), std::back_inserter(all));
    return all;
}

float peakOf(const synth::Wave& wave) {
    // With a projection, max still returns the sample itself, sign included, so a peak of -0.8
    // needs the outer abs to become 0.8.
    return std::abs(std::ranges::max(wave, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Score, PatternsRepeatOverTheChords) {
    const auto note = [](int step, int length, int pitch) {
        return FieldsAre(testing::_, step, length, pitch, 1);
    };
    // Four symbols share the 16 steps of a bar, 4 each: r lasts for 8 because of the - after it,
    // the . is silent, and o is the root an octave up, 33 + 12 = 45.
    EXPECT_THAT(written("Am F", "r - . o").notes,
                ElementsAre(note(0, 8, 33), note(12, 4, 45), note(16, 8, 41), note(28, 4, 53)));
    // The | gives the second chord a bar of its own. There 4 climbs past the three notes of Bb to
    // its root an octave up, while F#5 names its pitch outright.
    EXPECT_THAT(written("G7 Bb", "c | 4 F#5").notes,
                ElementsAre(note(0, 16, 55), note(0, 16, 59), note(0, 16, 62), note(0, 16, 65),
                            note(16, 8, 70), note(24, 8, 78)));
}

TEST(Score, AMistakeIsNamed) {
    const struct {
        const char *chords, *pattern, *play, *complaint;
    } cases[] = {{"H", "c", "keys:p", "unknown chord H"}, {"", "c", "keys:p", "at least one chord"},
                 {"C", "c c c", "keys:p", "\"c c c\""},   {"C", "", "keys:p", "at least one bar"},
                 {"C", "C#", "keys:p", "unknown symbol"}, {"C", "- c", "keys:p", "unknown symbol -"},
                 {"C", "c", "kazoo:p", "kazoo:p"},        {"C", "c", "keys:missing", "missing"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { written(c.chords, c.pattern, c.play); },
                    ThrowsMessage<DataError>(HasSubstr(c.complaint)));
    }
}

TEST(Sequencer, ALoopRunsIntoItsStartLikeOneBarIntoTheNext) {
    Sequencer looped(makeAsset(written("Am", "c", "kick:four hat:eighths pad:p pluck:rise")), 0, true);
    Sequencer writtenTwice(makeAsset(written("Am Am", "c", "kick:four hat:eighths pad:p pluck:rise")), 0,
                           false);
    // Six beats go past the end of the four-beat bar, so the looped piece has to carry its ringing
    // notes over the seam, sample for sample as the written-out second bar does.
    const synth::Wave heard = beats(looped, 6);
    // Two silent waves would be equal too.
    EXPECT_GT(peakOf(heard), 0.1f);
    EXPECT_TRUE(heard == beats(writtenTwice, 6));
}

TEST(Sequencer, ATrackStaysUnderTheCeilingAndRingsOutToSilence) {
    Sequencer sequencer(makeAsset(written("Am", "c", "drive lead:p lead:p lead:p growl:p")), 0, false);
    // The tolerance is lopsided in effect: the peak may lie 0.0201 below the ceiling but only
    // 0.0001 above it.
    EXPECT_NEAR(peakOf(beats(sequencer, 4)), ceiling - 0.01f, 0.0101f);
    // The piece is one bar long, so these four beats hold only the notes dying away, and the call
    // after them has nothing left to give.
    const synth::Wave tail = beats(sequencer, 4);
    EXPECT_GT(peakOf(tail), 0.01f);
    EXPECT_NEAR(tail.back(), 0, 1e-4f);
    EXPECT_TRUE(sequencer.nextBeat().empty());
}

TEST(Music, EveryPieceIsLongEnoughAndSoundsInItsMiddle) {
    TestGame game;
    const auto check = [](const AudioClip& clip, float shortest) {
        EXPECT_GE(clip.length, shortest);
        EXPECT_GT(peakOf(clip.stream(clip.length / 2, false)()), 0.05f);
    };
    for (const char* name : {"menu", "normal", "pursuit"}) {
        const List<Asset<AudioClip>> tracks = playlist(game.engine(), name);
        EXPECT_GE(tracks.count(), 2) << name;
        for (const Asset<AudioClip>& track : tracks) check(*track, 60);
    }
    // The names come from the folder, so a piece added there is checked without a change here.
    for (const std::filesystem::path file : game.engine().resources().dataIn("music/places")) {
        check(*placeMusic(game.engine(), file.stem().string()), 30);
    }
}

}  // namespace
}  // namespace cs::music
