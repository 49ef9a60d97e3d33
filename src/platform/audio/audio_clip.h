#pragma once

#include <functional>
#include <vector>

namespace cs {

/// Each call gives the next samples of a sound, about half a second of them; none when it is over.
using AudioStream = std::function<std::vector<float>()>;

/// A sound's length and the recipe for its samples. Making a clip costs nothing: the recipe runs only
/// when the clip is about to be heard, on a thread of its own, so it must share nothing with the game.
struct AudioClip {
    static constexpr int sampleRate = 44100;

    float length = 0;     ///< Seconds, at pitch 1.
    bool stereo = false;  ///< Left and right alternate. Only a mono clip can come from a direction.
    std::function<std::vector<float>()> render;  ///< Samples from -1 to 1.
    /// In place of `render`, for a clip too long to keep: it is made a few seconds ahead of being heard.
    std::function<AudioStream(float startTime, bool loop)> stream;
};

}  // namespace cs
