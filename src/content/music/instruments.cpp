/*
 * Makes the sounds of the instruments and finds an instrument by name. A maker such as bass takes
 * a pitch and a second value, which in the table only riser reads, and returns a patch: a function
 * from the time since the note began and a noise value to the sound at that moment. Oscillators
 * and filters are captured by value and change with every call, so each note needs a patch of its
 * own, called in order of time.
 */
#include "content/music/instruments.h"

namespace cs::music {

using namespace synth;

namespace {

/// From 1 down towards 0, half-way after `half` seconds. Cheaper than an exponential, and it lingers.
float falling(float t, float half) {
    // With a `half` of 0.03 it gives 0.5 after 0.03 seconds and 0.25 after 0.09, where an
    // exponential would be down to 0.125. `half` must be above zero.
    return half / (half + t);
}

/// A pitch factor: a player lets a note settle before making it waver.
float vibrato(float t) {
    // The pitch strays by up to 0.6 percent. The factor belongs in the pitch given to an
    // oscillator: in sine(hz * t) the swing would grow with t.
    return 1 + 0.006f * smoothstep(0.15f, 0.5f, t) * sine(5.5f * t);
}

/// Two saws, slightly out of tune with each other.
class TwinSaw {
public:
    float operator()(float hz, float detune) {
        // A detune of 0.004 at 440 Hz gives 441.76 and 438.24 Hz, which beat about 3.5 times a
        // second. Each saw needs its own oscillator, as their phases drift apart.
        return sharp_.saw(hz * (1 + detune)) + flat_.saw(hz * (1 - detune));
    }

private:
    Oscillator sharp_, flat_;
};

Patch kick(float, float) {
    return [body = Oscillator()](float t, float noise) mutable {
        // The pitch drops from 199 Hz towards 49 and passes 104 after 0.022 seconds. The short
        // burst of noise is the click of the beater.
        return body.sine(49 + 150 * std::exp(-t / 0.022f)) * struck(t, 0.001f, 0.1f) +
               0.12f * noise * struck(t, 0.0005f, 0.004f);
    };
}

Patch snare(float, float) {
    return [wires = Filter()](float t, float noise) mutable {
        // The tone of the drum fades sooner than the rattle of the wires, which is noise round
        // 3000 Hz.
        return 0.7f * sine(190 * t) * struck(t, 0.001f, 0.04f) +
               1.5f * wires.bandPass(noise, 3000, 0.5f) * struck(t, 0.001f, 0.07f);
    };
}

Patch clap(float, float) {
    return [palms = Filter()](float t, float noise) mutable {
        // Three bursts 0.01 seconds apart, of which the last rings longest. The later two are
        // given negative times until they begin.
        const float hands = struck(t, 0.001f, 0.005f) + struck(t - 0.01f, 0.001f, 0.005f);
        return palms.bandPass(noise, 1500, 1.1f) * (hands + struck(t - 0.02f, 0.001f, 0.06f));
    };
}

Patch rim(float, float) {
    // The two pitches are not in a whole ratio, about 3.56, so they sound like a knock and not
    // like a note. Nothing is kept between calls.
    return
        [](float t, float) { return (sine(480 * t) + 0.6f * sine(1710 * t)) * struck(t, 0.0005f, 0.012f); };
}

// The table wraps this in functions that fix all three values, so the pitch of the note has no
// effect on a cymbal.
Patch cymbal(float hz, float attack, float decay) {
    return [=, metal = Filter()](float t, float noise) mutable {
        return metal.bandPass(noise, hz, 1.2f) * struck(t, attack, decay);
    };
}

Patch tom(float hz, float) {
    return [hz, skin = Oscillator()](float t, float noise) mutable {
        // The pitch starts at 1.6 times `hz` and settles: a tom of 100 Hz begins at 160 and is at
        // 122 after 0.03 seconds.
        return skin.sine(hz * (1 + 0.6f * std::exp(-t / 0.03f))) * struck(t, 0.001f, 0.13f) +
               0.15f * noise * struck(t, 0.001f, 0.008f);
    };
}

/// Noise that swells and climbs for as long as it is held.
Patch riser(float, float length) {
    return [length, air = Filter()](float t, float noise) mutable {
        // The square of the part of the note that has passed. Half-way it is 0.25, for a quarter
        // of the full level at 1900 Hz; the end is at 6400 Hz. `length` must not be zero.
        const float along = t * t / (length * length);
        return air.bandPass(noise, 400 + 6000 * along, 2) * along;
    };
}

Patch bass(float hz, float) {
    return [hz, string = Oscillator(), tone = Filter()](float t, float) mutable {
        // The filter closes from 2050 Hz towards 250 and is at 1150 after 0.03 seconds, which
        // gives each note a sharp start.
        const float bite = tone.lowPass(string.saw(hz), 250 + 1800 * falling(t, 0.03f), 1.2f);
        // Subtracted, to be in phase with the saw's own fundamental.
        return (bite - 0.3f * sine(hz * t)) * smoothstep(0, 0.004f, t);
    };
}

/// A round bass, with enough overtones for small speakers.
Patch upright(float hz, float) {
    return [hz](float t, float) {
        // The sine bends its own phase. As both run at `hz`, the overtones are whole multiples of
        // it and stay in tune. The bend shrinks from 0.28 towards 0.08, so the note grows duller.
        return sine(hz * t + (0.08f + 0.2f * falling(t, 0.08f)) * sine(hz * t)) * struck(t, 0.006f, 1.2f);
    };
}

Patch growl(float hz, float) {
    return [hz, saws = TwinSaw(), tone = Filter()](float t, float) mutable {
        // The saws play an octave above the note, and the plain sine below supplies its
        // fundamental.
        const float raw = tone.lowPass(saws(2 * hz, 0.008f), 500 + 2000 * falling(t, 0.04f), 1.6f);
        return (0.5f * raw + 0.7f * sine(hz * t)) * smoothstep(0, 0.004f, t);
    };
}

Patch pad(float hz, float) {
    return [hz, saws = TwinSaw(), tone = Filter()](float t, float) mutable {
        // The filter stands still, and the slow swell of 0.3 seconds hides the start of the note.
        return tone.lowPass(saws(hz, 0.004f), 1500) * smoothstep(0, 0.3f, t);
    };
}

Patch stab(float hz, float) {
    return [hz, saws = TwinSaw(), tone = Filter()](float t, float) mutable {
        // The same saws as in a pad, but with a quick start and a filter that falls from 5400 Hz
        // to 3150 in 0.06 seconds.
        return tone.lowPass(saws(hz, 0.006f), 900 + 4500 * falling(t, 0.06f)) * smoothstep(0, 0.004f, t);
    };
}

Patch pluck(float hz, float) {
    return [hz, string = Oscillator(), tone = Filter()](float t, float) mutable {
        // The cutoff falls towards `hz` itself, so even a high note keeps its fundamental while
        // its overtones go.
        return tone.lowPass(string.saw(hz), hz + 5000 * falling(t, 0.025f), 1.3f) * struck(t, 0.002f, 0.18f);
    };
}

/// A struck sine whose phase another one bends, at `ratio` times its pitch and by less and less.
Patch chime(float hz, float ratio, float brightness, float brightFor, float decay) {
    return [=](float t, float) {
        // A whole `ratio` keeps the overtones in tune with the note. The bend is half as strong
        // after `brightFor` seconds, so a small value leaves little but a bright knock at the
        // start.
        const float bend = brightness * falling(t, brightFor) * sine(ratio * hz * t);
        return sine(hz * t + bend) * struck(t, 0.002f, decay);
    };
}

Patch lead(float hz, float) {
    return [hz, saws = TwinSaw(), tone = Filter()](float t, float) mutable {
        // The level falls from 1 to 0.85 in 0.15 seconds and nears 0.7, so the start stands out
        // from a held note.
        const float sustain = 0.7f + 0.3f * falling(t, 0.15f);
        return tone.lowPass(saws(hz * vibrato(t), 0.003f), 3400) * smoothstep(0, 0.012f, t) * sustain;
    };
}

/// Hollow like a square wave: a saw without its even harmonics.
Patch reed(float hz, float) {
    return [hz, all = Oscillator(), even = Oscillator(), tone = Filter()](float t, float) mutable {
        const float pitch = hz * vibrato(t);
        // A saw's harmonics have strengths of 1, 1/2, 1/3 and so on. The fourth is 2 * 1/4 in the
        // first term and 1/2 in the second, and cancels. That needs both oscillators in step, so
        // both follow the same wavering pitch.
        return tone.lowPass(2 * all.saw(pitch) - even.saw(2 * pitch), 2400) * struck(t, 0.01f, 2);
    };
}

Patch flute(float hz, float) {
    return [hz, pipe = Oscillator(), octave = Oscillator(), breath = Filter()](float t, float noise) mutable {
        const float pitch = hz * vibrato(t);
        const float tone = pipe.sine(pitch) + 0.25f * octave.sine(2 * pitch);
        // The breath is noise round the octave of the note. It is strongest at the start and down
        // to half after 0.08 seconds, while the tone goes on.
        return (tone + breath.bandPass(noise, 2 * hz, 5) * falling(t, 0.08f)) * struck(t, 0.05f, 3);
    };
}

using enum Instrument::Pump;

// clang-format off
constexpr Instrument instruments[] = {
    // name     sound                                                              level   release pan     spread  echo    reverb
    {"kick",    kick,                                                              0.52f,  0.3f,   0,      0,      0,      0,     Drives},
    {"snare",   snare,                                                             0.27f,  0.25f,  0,      0,      0,      0.45f},
    {"clap",    clap,                                                              0.85f,  0.25f,  0,      0.1f,   0,      0.45f},
    {"rim",     rim,                                                               0.15f,  0.05f,  -0.3f,  0,      0.2f,   0.3f},
    {"hat",     [](float, float) { return cymbal(9000, 0.001f, 0.02f); },          0.27f,  0.05f,  0.3f},
    {"open",    [](float, float) { return cymbal(8000, 0.002f, 0.08f); },          0.18f,  0.15f,  -0.25f, 0,      0,      0.1f},
    {"shaker",  [](float, float) { return cymbal(6500, 0.015f, 0.03f); },          0.22f,  0.05f,  0.4f,   0.15f},
    {"crash",   [](float, float) { return cymbal(5500, 0.002f, 0.55f); },          0.18f,  0.5f,   0,      0.3f,   0.2f,   0.4f},
    {"tom",     tom,                                                               0.21f,  0.3f,   0,      0.3f,   0,      0.35f},
    {"riser",   riser,                                                             0.18f,  0.05f,  0,      0,      0.4f,   0.5f},
    {"bass",    bass,                                                              0.14f,  0.02f,  0,      0,      0,      0,     Follows},
    {"upright", upright,                                                           0.19f,  0.05f,  0,      0,      0,      0,     Follows},
    {"growl",   growl,                                                             0.16f,  0.02f,  0,      0,      0,      0,     Follows},
    {"pad",     pad,                                                               0.038f, 0.35f,  0,      0.7f,   0,      0.5f,  Follows},
    {"stab",    stab,                                                              0.046f, 0.06f,  0,      0.6f,   0.3f,   0.3f,  Follows},
    {"pluck",   pluck,                                                             0.09f,  0.12f,  0,      0.5f,   0.5f,   0.25f, Follows},
    {"keys",    [](float hz, float) { return chime(hz, 1, 0.3f, 0.3f, 1.1f); },    0.06f,  0.12f,  0,      0.45f,  0.15f,  0.35f},
    {"koto",    [](float hz, float) { return chime(hz, 3, 0.4f, 0.05f, 0.35f); },  0.16f,  0.35f,  0,      0.25f,  0.3f,   0.4f},
    {"marimba", [](float hz, float) { return chime(hz, 4, 0.25f, 0.01f, 0.2f); },  0.2f,   0.25f,  0,      0.3f,   0.3f,   0.3f},
    {"bell",    [](float hz, float) { return chime(hz, 2, 0.22f, 0.2f, 0.7f); },   0.14f,  0.6f,   0,      0.25f,  0.45f,  0.5f},
    {"lead",    lead,                                                              0.135f, 0.07f,  0,      0,      0.4f,   0.35f},
    {"reed",    reed,                                                              0.1f,   0.06f,  0,      0,      0.4f,   0.35f},
    {"flute",   flute,                                                             0.13f,  0.1f,   0,      0,      0.3f,   0.5f},
};
// clang-format on

}  // namespace

// The name must match exactly, and an unknown one gives null. The result points into a constant
// table, so it stays valid and is not to be deleted.
const Instrument* findInstrument(std::string_view name) {
    const Instrument* found = std::ranges::find(instruments, name, &Instrument::name);
    return found == std::end(instruments) ? nullptr : found;
}

}  // namespace cs::music
