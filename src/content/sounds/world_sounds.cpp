#include "content/sounds/recipes.h"
#include "platform/core/random.h"

namespace cs::synth {

namespace {

struct Resonance {
    float hz;
    float q;
    float level;
};

/// Something that rings at several frequencies: an exhaust, a body panel.
class Body {
public:
    Body(std::initializer_list<Resonance> resonances)
        : resonances_(resonances), filters_(resonances.size()) {}

    float operator()(float input) {
        float sum = 0;
        for (std::size_t i = 0; i < filters_.size(); ++i) {
            const auto [hz, q, level] = resonances_[i];
            sum += level * filters_[i].bandPass(input, hz, q);
        }
        return sum;
    }

private:
    std::vector<Resonance> resonances_;
    std::vector<Filter> filters_;
};

/// Four cylinders at 2400 rpm, so that pitch 3 is 7200.
constexpr float firingsPerSecond = 80;

struct Firing {
    float strength;
    float delay;  ///< Seconds.
};

/// No two cylinders are alike, which gives the growl below the firing note, and no two firings quite are.
std::vector<Firing> unevenFirings(float length) {
    constexpr Firing cylinders[] = {{1, 0}, {0.74f, 0.0006f}, {0.92f, 0.0001f}, {0.66f, 0.0009f}};
    Random random(4);
    std::vector<Firing> firings(roundToInt(length * firingsPerSecond));
    for (std::size_t i = 0; i < firings.size(); ++i) {
        const Firing& cylinder = cylinders[i % std::size(cylinders)];
        firings[i] = {cylinder.strength * random.range(0.9f, 1.1f),
                      cylinder.delay + random.range(0, 0.0002f)};
    }
    return firings;
}

/// One wave every half of `length`: it swells, breaks, and hisses back down the sand.
Wave surfChannel(float length, float lag, std::uint64_t seed) {
    Filter roar, breaker, foam;
    return renderLoop(
        length,
        [&](float t, float noise) {
            const float cycle = (t - lag) / length;
            const auto swell = [&](float late) {
                const float height =
                    0.5f + 0.5f * sine(2 * (cycle - late) + 0.08f * sine(2 * (cycle - late) + 0.25f));
                return height * height * (0.8f + 0.2f * sine(cycle));
            };
            return 0.8f * roar.lowPass(noise, 220) +
                   (0.12f + swell(0)) * breaker.lowPass(unrelatedNoise(noise, 1), 450 + 1300 * swell(0)) +
                   0.2f * swell(0.08f) * foam.bandPass(unrelatedNoise(noise, 2), 3800, 0.8f);
        },
        seed);
}

}  // namespace

Wave engineLoop(float length) {
    const std::vector<Firing> firings = unevenFirings(length);
    Echo pipe(0.0042f, -0.4f);
    // Low, because it is played up to three times as fast, but with enough above 300 Hz for a phone.
    Body exhaust{{85, 1.6f, 0.5f}, {170, 3, 0.75f}, {330, 3, 1.3f},
                 {560, 4, 1.4f},   {980, 4, 1.3f},  {1650, 3, 0.7f}};
    Filter intake, silencer;
    return renderLoop(length, [&](float t, float noise) {
        const float number = std::floor(t * firingsPerSecond);
        const Firing& firing = firings[static_cast<std::size_t>(number) % firings.size()];
        const float pulse =
            firing.strength * struck(t - number / firingsPerSecond - firing.delay, 0.0004f, 0.0016f);
        const float note = exhaust(pipe(pulse * (1 + 0.45f * noise)));
        const float breath = intake.bandPass(noise, 700, 0.8f) * (0.04f + 0.3f * pulse);
        return silencer.lowPass(std::tanh(2.4f * (note + breath)), 2600);
    });
}

Wave screechLoop(float length) {
    Filter flutter, hiss, scrub;
    Body tread{{820, 22, 1}, {1240, 26, 0.8f}, {1900, 20, 0.4f}};
    return renderLoop(length, [&](float t, float noise) {
        // Rubber sticks and slips: two tyres sing near each other, and neither holds its note.
        const float jitter = 2.5f * flutter.lowPass(noise, 45);
        const auto squeal = [&](float hz, float wander) {
            const float phase = hz * t + wander;
            return sine(phase) + 0.4f * sine(2 * phase) + 0.14f * sine(3 * phase);
        };
        const float near = squeal(880, 4 * sine(2 * t / length) + 0.7f * sine(13 * t / length) + jitter);
        const float far = squeal(1050, 3 * sine(3 * t / length) + 0.5f * sine(19 * t / length) - jitter);
        return (0.2f * near + 0.12f * far) * (1 + 4 * jitter) + 1.5f * tread(noise) +
               0.1f * hiss.bandPass(noise, 2600, 1) + 0.9f * scrub.bandPass(noise, 300, 0.9f);
    });
}

Wave surfLoop(float length) {
    // The waves run along the beach, and so reach one ear later.
    return interleaved(surfChannel(length, 0, 1), surfChannel(length, 0.4f, 2));
}

Wave sirenLoop(float length) {
    constexpr float middleHz = 950, sweepHz = 330;
    return renderLoop(length, [&](float t, float) {
        // The phase of a note that wails up and down once in the loop.
        const float phase = middleHz * t + sweepHz * length / (2 * pi) * sine(t / length);
        return sine(phase) + 0.18f * sine(2 * phase) + 0.25f * sine(3 * phase);
    });
}

Wave turbo(float length) {
    const float blowOff = 0.6f * length;
    Oscillator whistle, flap;
    Filter rush, vent;
    return render(length, [&](float t, float noise) {
        const float spoolHz = 1400 + 2000 * smoothstep(-0.2f, blowOff + 0.2f, t);
        const float spool = 0.22f * whistle.sine(spoolHz) + rush.bandPass(noise, spoolHz, 5);
        const float since = t - blowOff;
        const float flutter = 0.55f + 0.45f * flap.sine(24 - 16 * since);
        return spool * held(t, blowOff, blowOff + 0.08f, 0.1f) +
               2.6f * flutter * flutter * vent.bandPass(noise, 2600 - 1600 * since, 2) *
                   struck(since, 0.02f, 0.17f);
    });
}

Wave backfire(float length) {
    constexpr struct { float at, level; } pops[] = {{0, 1}, {0.11f, 0.35f}, {0.19f, 0.55f}, {0.31f, 0.18f}};
    Body exhaust{{95, 2.5f, 1.6f}, {240, 2, 2}, {900, 1, 1.4f}, {2600, 0.8f, 0.4f}};
    Echo street(0.047f, 0.25f);
    return render(length, [&](float t, float noise) {
        float blast = 0;
        for (const auto [at, level] : pops) {
            blast += level * (struck(t - at, 0.0005f, 0.004f) + noise * struck(t - at, 0.0005f, 0.022f));
        }
        return street(std::tanh(2 * exhaust(blast)));
    });
}

Wave crash(float length) {
    Oscillator thump;
    Filter crunch, buckle;
    Body panels{{187, 25, 1}, {313, 35, 1}, {521, 45, 0.9f}, {847, 50, 0.7f}, {1390, 60, 0.5f}};
    Body glass{{3900, 150, 1}, {5230, 180, 0.8f}, {6870, 200, 0.6f}};
    Random debris(9);
    return render(length, [&](float t, float noise) {
        const float impact = struck(t, 0.001f, 0.07f) + 0.45f * struck(t - 0.085f, 0.002f, 0.16f);
        const float crumple = std::abs(22 * buckle.lowPass(noise, 70));
        const float shard = debris.chance(0.004f * struck(t - 0.04f, 0.05f, 0.25f)) ? noise : 0;
        return std::tanh(0.7f * thump.sine(48 + 90 * std::exp(-t / 0.03f)) * struck(t, 0.002f, 0.09f) +
                         2 * crunch.lowPass(noise, 900 + 4000 * impact) * impact * (0.4f + crumple) +
                         14 * panels(noise * impact)) +
               25 * glass(shard);
    });
}

Wave horn(float length) {
    Oscillator low, high;
    Body trumpet{{480, 1.5f, 1}, {1250, 3, 0.9f}, {2500, 4, 0.7f}};
    return render(length, [&](float t, float) {
        const float sag =
            1 - 0.06f * std::exp(-t / 0.02f);  // The diaphragms take a moment to reach their note.
        return trumpet(std::tanh(1.5f * (low.saw(405 * sag) + high.saw(507 * sag)))) *
               held(t, 0.015f, length, 0.06f);
    });
}

Wave doubleHorn(float length) {
    Oscillator low, high;
    Body trumpet{{480, 1.5f, 1}, {1250, 3, 0.9f}, {2500, 4, 0.7f}};
    constexpr float gap = 0.24f;  // Seconds from the first blast to the second.
    return render(length, [&](float t, float) {
        const float blasts = held(t, 0.012f, 0.17f, 0.04f) + held(t - gap, 0.012f, length - gap, 0.07f);
        return trumpet(std::tanh(1.5f * (low.saw(415) + high.saw(523)))) * blasts;
    });
}

Wave klaxon(float length) {
    Oscillator reed, buzz;
    Body bell{{380, 1.2f, 1}, {900, 2.5f, 0.8f}, {1900, 3.5f, 0.5f}};
    return render(length, [&](float t, float) {
        // The crank winds the rotor up: the note slides up, then holds with a rattle in it.
        const float note = 190 + 150 * smoothstep(0.05f, 0.45f, t);
        const float rattle = 1 + 0.25f * buzz.sine(31);
        return bell(std::tanh(2.2f * reed.saw(note) * rattle)) * held(t, 0.03f, length, 0.12f);
    });
}

}  // namespace cs::synth
