#pragma once

#include <functional>
#include <vector>

namespace cs {

/// A sound's length and the recipe for its samples. Making a clip costs nothing: the recipe runs only
/// when the clip is about to be heard, on a thread of its own, so it must share nothing with the game.
struct AudioClip {
    static constexpr int sampleRate = 44100;

    float length = 0;     ///< Seconds, at pitch 1.
    bool stereo = false;  ///< Left and right alternate. Only a mono clip can come from a direction.
    std::function<std::vector<float>()> render;  ///< Samples from -1 to 1.
};

}  // namespace cs
