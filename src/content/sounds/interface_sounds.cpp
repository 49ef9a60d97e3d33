/*
 * Synthesises the sounds of menus, countdowns and results. Most are lists of notes played by
 * chime, the countdown uses beep, and click is built by itself from a falling tone and a tick of
 * noise.
 */
#include "content/sounds/recipes.h"

namespace cs::synth {

namespace {

constexpr int middleC = 60;

struct Note {
    float at;   ///< Seconds.
    int pitch;  ///< Semitones above middle C.
    float decay = 0.12f;
    float level = 1;
};

/// Plays `notes` on something like an electric piano: bright when struck, and mellower as it dies away.
Wave chime(float length, float brightness, std::initializer_list<Note> notes) {
    // The echo remembers earlier sound, so it lives outside the function that is called for each
    // sample.
    Echo room(0.13f, 0.22f);
    return render(length, [&](float t, float) {
        float sum = 0;
        for (const Note& note : notes) {
            const float since = t - note.at;
            const float envelope = struck(since, 0.004f, note.decay);
            const float phase = noteHz(middleC + note.pitch) * since;
            // The envelope also scales the inner sine, so the overtones fade faster than the note
            // itself.
            sum += note.level * envelope * sine(phase + brightness * envelope * sine(phase));
        }
        return room(sum) * held(t, 0.001f, length, length / 4);
    });
}

Wave beep(float length, int pitch) {
    return render(length, [&](float t, float) {
        const float phase = noteHz(middleC + pitch) * t;
        const float tone = sine(phase) + 0.2f * sine(2 * phase) + 0.15f * sine(3 * phase);
        return tone * held(t, 0.006f, length, length / 2);
    });
}

}  // namespace

Wave click(float length) {
    Oscillator knock;
    Filter tick;
    return render(length, [&](float t, float noise) {
        // The pitch drops from 1600 Hz towards 900, and the oscillator keeps its phase while it
        // does.
        return knock.sine(900 + 700 * std::exp(-t / 0.006f)) * struck(t, 0.001f, 0.012f) +
               tick.bandPass(noise, 3500, 1.5f) * struck(t, 0.0005f, 0.003f);
    });
}

Wave countdownBeep(float length) {
    return beep(length, 12);
}

// Twelve semitones above countdownBeep, so exactly an octave higher.
Wave countdownGo(float length) {
    return beep(length, 24);
}

// All notes are summed, so their order in the list is free and equal times make a chord.
Wave winJingle(float length) {
    // clang-format off
    return chime(length, 0.3f, {{0, 7}, {0.11f, 12}, {0.22f, 16}, {0.33f, 19, 0.18f}, {0.55f, 16},
                                {0.66f, 24, 0.45f}, {0.66f, 19, 0.45f, 0.5f}, {0.66f, 16, 0.45f, 0.5f},
                                {0, -12, 0.3f, 0.6f}, {0.33f, -5, 0.2f, 0.6f}, {0.66f, 0, 0.5f, 0.6f}});
    // clang-format on
}

// The tune sinks by semitones and settles on a minor third over C.
Wave loseJingle(float length) {
    // clang-format off
    return chime(length, 0.18f, {{0, 7, 0.18f}, {0.22f, 6, 0.18f}, {0.44f, 5, 0.18f},
                                 {0.7f, 3, 0.4f}, {0.7f, 0, 0.4f, 0.6f}, {0.7f, -12, 0.45f, 0.7f}});
    // clang-format on
}

Wave cash(float length) {
    return chime(length, 0.22f,
                 {{0, 28, 0.04f}, {0.06f, 31, 0.04f}, {0.12f, 36, 0.15f}, {0.12f, 43, 0.1f, 0.3f}});
}

// Two low, falling notes with the strongest overtones of all the chimes here.
Wave refusal(float length) {
    return chime(length, 0.5f, {{0, -2, 0.06f}, {0.12f, -8, 0.09f}});
}

Wave notice(float length) {
    return chime(length, 0.15f, {{0, 12, 0.07f}, {0.09f, 19, 0.12f}});
}

}  // namespace cs::synth
