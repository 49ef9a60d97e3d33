/*
 * Renders a score as interleaved stereo, one beat a call. For each step it starts the notes that
 * begin there, adds the sounding voices to the buses and sends those through the desk sample by
 * sample. The voices, the desk and the step outlast the call, so notes and echoes carry over into
 * the next beat or the next round of a loop.
 */
#include "content/music/sequencer.h"

namespace cs::music {

namespace {

/// Of a step. A note is let go this much early, so that a repeated one is heard anew.
constexpr float breath = 0.2f;

}  // namespace

// Multiplying after the integer division rounds down to a bar: step 37 becomes 32. The other
// members read `score_`, so it must stay declared before them.
Sequencer::Sequencer(Asset<Score> score, float startTime, bool loop)
    : score_(std::move(score)),
      loop_(loop),
      step_(static_cast<int>(startTime / score_->stepSeconds()) / stepsPerBar * stepsPerBar),
      desk_(stepsPerBeat * score_->stepSeconds(), score_->pump, score_->level) {}

synth::Wave Sequencer::nextBeat() {
    // Both counts are whole beats, so a beat never straddles the seam.
    if (loop_) step_ %= score_->steps;
    synth::Wave output;
    if (step_ >= score_->steps + tail) return output;
    for (int i = 0; i < stepsPerBeat; ++i, ++step_) playStep(output);
    return output;
}

void Sequencer::playStep(synth::Wave& output) {
    const std::vector<Note>& notes = score_->notes;
    for (auto note = std::ranges::lower_bound(notes, step_, {}, &Note::step);
         note != notes.end() && note->step == step_; ++note)
        strike(*note);

    // Even steps gain what odd ones lose, so a beat keeps its length: a swing of 0.2 gives 1.2 and
    // 0.8 steps.
    const float seconds = score_->stepSeconds() * (1 + (step_ % 2 == 0 ? score_->swing : -score_->swing));
    std::vector<Buses> buses(roundToInt(seconds * AudioClip::sampleRate));
    for (Voice& voice : voices_) sound(voice, buses);
    std::erase_if(voices_, [](const Voice& voice) { return voice.time() >= voice.end; });

    // What is left of the echo is faded away over the tail.
    float stepsLeft = static_cast<float>(score_->steps + tail - step_);
    for (const Buses& instant : buses) {
        const Vec2 mixed = desk_.mix(instant) * clamp01(stepsLeft / tail);
        output.push_back(mixed.x);
        output.push_back(mixed.y);
        stepsLeft -= step_ < score_->steps ? 0 : 1 / static_cast<float>(buses.size());
    }
}

void Sequencer::strike(const Note& note) {
    const Instrument& instrument = *note.instrument;
    if (instrument.pump == Instrument::Pump::Drives) desk_.pump();

    // An instrument's entry starts out false, so its first note goes to the left.
    const bool left = onTheLeft_[&instrument] ^= true;
    const float pan = instrument.pan + (left ? -instrument.spread : instrument.spread);
    const float length = (static_cast<float>(note.length) - breath) * score_->stepSeconds();
    voices_.push_back({.instrument = &instrument,
                       .patch = instrument.play(synth::noteHz(note.pitch), length),
                       .strength = note.strength * instrument.level,
                       .sides = {std::sqrt(1 - pan), std::sqrt(1 + pan)},
                       .end = length + instrument.release});
}

void Sequencer::sound(Voice& voice, std::span<Buses> buses) {
    const Instrument& instrument = *voice.instrument;
    const auto bus = instrument.pump == Instrument::Pump::Follows ? &Buses::pumped : &Buses::steady;
    for (Buses& instant : buses) {
        const float t = voice.time();
        // The age stands still from here on, so `playStep` sees that the voice is over and erases
        // it.
        if (t >= voice.end) return;
        const float gain = voice.strength * smoothstep(voice.end, voice.end - instrument.release, t);
        const float sample = gain * voice.patch(t, noise_.range(-1, 1));
        instant.*bus += sample * voice.sides;
        instant.echo += sample * instrument.echo;
        instant.reverb += sample * instrument.reverb;
        ++voice.age;
    }
}

}  // namespace cs::music
