#pragma once

#include <cmath>
#include <vector>

#include "content/sounds/synth.h"
#include "platform/audio/audio_clip.h"

namespace cs {

/// The level of each twentieth of a second of a stereo mix, between 300 and 3400 Hz.
inline std::vector<float> speechLevels(const std::vector<float>& mix) {
    constexpr std::size_t window = 2 * AudioClip::sampleRate / 20;
    synth::Filter low, high;
    std::vector<float> levels(mix.size() / window);
    for (std::size_t i = 0; i < levels.size() * window; i += 2) {
        const float sample = low.lowPass(high.highPass(mix[i], 300), 3400);
        levels[i / window] += sample * sample * 2 / window;
    }
    for (float& level : levels) level = std::sqrt(level);
    return levels;
}

}  // namespace cs
