#include "content/music/mixing_desk.h"

namespace cs::music {

namespace {

constexpr float sampleRate = AudioClip::sampleRate;

constexpr float pumpBeats = 0.28f;    ///< In which the push falls to 37%.
constexpr float pumpAttack = 0.004f;  ///< Seconds. Any quicker and it clicks.

constexpr float echoBeats = 0.75f;
constexpr float echoFeedback = 0.5f;
constexpr float echoBrightness = 0.35f;

constexpr float reverbFeedback = 0.78f;
constexpr float reverbReturn = 0.4f;
constexpr float wallBrightness = 0.55f;
constexpr float lowestReverb = 250;  ///< Hz.

/// Leaves a sample alone up to the knee, and bends what is above it towards the ceiling.
float limited(float sample) {
    constexpr float knee = 0.4f;
    constexpr float room = ceiling - knee;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

MixingDesk::Delay::Delay(float seconds, float brightness)
    : line_(static_cast<std::size_t>(seconds * sampleRate)), brightness_(brightness) {}

void MixingDesk::Delay::feed(float input) {
    line_[next_] = dulled_ += (input - dulled_) * brightness_;
    if (++next_ == line_.size()) next_ = 0;
}

float MixingDesk::Delay::smear(float input) {
    constexpr float gain = 0.6f;
    const float delayed = output();
    const float fed = input + gain * delayed;
    feed(fed);
    return delayed - gain * fed;
}

// The reverb's delays, in seconds, share no common period: one would ring.
MixingDesk::MixingDesk(float beatSeconds, float pumpDepth, float level)
    : pumpDepth_(pumpDepth),
      level_(level),
      recovery_(std::exp(-1 / (pumpBeats * beatSeconds * sampleRate))),
      leftEcho_(echoBeats * beatSeconds, echoBrightness),
      rightEcho_(echoBeats * beatSeconds, echoBrightness),
      diffusers_{{{0.0047f, 1}, {0.0083f, 1}, {0.0127f, 1}}},
      walls_{{{0.0431f, wallBrightness},
              {0.0571f, wallBrightness},
              {0.0719f, wallBrightness},
              {0.0893f, wallBrightness}}} {}

Vec2 MixingDesk::mix(const Buses& buses) {
    const Vec2 yielding = buses.pumped + echo(buses.echo) + reverb(buses.reverb);
    const Vec2 sum = (buses.steady + yielding * pumpGain()) * level_;
    return {limited(sum.x), limited(sum.y)};
}

float MixingDesk::pumpGain() {
    push_ *= recovery_;
    smoothPush_ += (push_ - smoothPush_) / (pumpAttack * sampleRate);
    return 1 - pumpDepth_ * smoothPush_;
}

/// Bounces from left to right.
Vec2 MixingDesk::echo(float input) {
    const Vec2 heard{leftEcho_.output(), rightEcho_.output()};
    leftEcho_.feed(input + echoFeedback * heard.y);
    rightEcho_.feed(std::sqrt(echoFeedback) * heard.x);
    return heard;
}

/// Four delays, each of which feeds all the others.
Vec2 MixingDesk::reverb(float input) {
    input = mud_.highPass(input, lowestReverb);
    for (Delay& diffuser : diffusers_) input = diffuser.smear(input);

    const Vec2 heard{walls_[0].output() - walls_[2].output(), walls_[1].output() - walls_[3].output()};
    float shared = 0;
    for (const Delay& wall : walls_) shared += wall.output() / 2;
    for (Delay& wall : walls_) wall.feed(input + reverbFeedback * (wall.output() - shared));
    return heard * reverbReturn;
}

}  // namespace cs::music
