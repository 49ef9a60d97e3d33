#pragma once

#include <span>

#include "content/music/mixing_desk.h"
#include "content/music/score.h"
#include "platform/core/assets.h"
#include "platform/core/random.h"

namespace cs::music {

/// Plays a score. A loop has no seam, because its last notes simply ring on into its first.
class Sequencer {
public:
    /// Steps for which a piece that does not loop rings out.
    static constexpr int tail = stepsPerBar;

    /// Begins with the bar in which `startTime` falls.
    Sequencer(Asset<Score> score, float startTime, bool loop);

    /// The samples of the next beat, left and right alternating. Empty when the piece is over.
    synth::Wave nextBeat();

private:
    /// A note that is sounding.
    struct Voice {
        const Instrument* instrument;
        synth::Patch patch;
        float strength;
        Vec2 sides;   ///< Its gain on the left and on the right.
        float end;    ///< Seconds from its start to silence.
        int age = 0;  ///< Samples.

        float time() const { return static_cast<float>(age) / AudioClip::sampleRate; }
    };

    void playStep(synth::Wave& output);
    void strike(const Note& note);
    void sound(Voice& voice, std::span<Buses> buses);

    Asset<Score> score_;
    bool loop_;
    int step_;
    MixingDesk desk_;
    std::vector<Voice> voices_;
    std::map<const Instrument*, bool> onTheLeft_;  ///< Where each one's last note was.
    Random noise_;
};

}  // namespace cs::music
