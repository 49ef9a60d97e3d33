#pragma once

#include <array>

#include "content/sounds/synth.h"

namespace cs::music {

/// No sample of the music is greater.
inline constexpr float ceiling = 0.65f;

/// One instant of all the instruments, as it reaches the desk. Vectors hold left and right.
struct Buses {
    Vec2 steady{};
    Vec2 pumped{};
    float echo = 0;
    float reverb = 0;
};

/// The pump, the echo, the reverb and the limiter.
class MixingDesk {
public:
    MixingDesk(float beatSeconds, float pumpDepth, float level);

    /// Pushes the pumped bus down. It is back within a beat.
    void pump() { push_ = 1; }
    /// Each call takes and gives the next sample.
    Vec2 mix(const Buses& buses);

private:
    /// A delay that dulls what passes through it.
    class Delay {
    public:
        Delay(float seconds, float brightness);

        float output() const { return line_[next_]; }
        void feed(float input);
        /// Feeds it as an all-pass filter, which smears a click and keeps its tone.
        float smear(float input);

    private:
        synth::Wave line_;
        std::size_t next_ = 0;
        float brightness_;  ///< 1 leaves the sound as it is.
        float dulled_ = 0;
    };

    float pumpGain();
    Vec2 echo(float input);
    Vec2 reverb(float input);

    float pumpDepth_;
    float level_;
    float recovery_;  ///< What is left of the push after one sample.
    float push_ = 0;
    float smoothPush_ = 0;
    Delay leftEcho_, rightEcho_;
    synth::Filter mud_;
    std::array<Delay, 3> diffusers_;
    std::array<Delay, 4> walls_;
};

}  // namespace cs::music
