#pragma once

namespace cs {

class Engine;

enum class AudioOutput {
    None,      ///< Sources keep their state and their time, and nothing is mixed.
    Speakers,  ///< The default device; silence if there is none.
    Loopback,  ///< Mixed on request into a buffer.
};

class Audio {
public:
    Audio(Engine&, AudioOutput) {}

    /// Called once a frame, when everything has moved.
    void update() {}
};

}  // namespace cs
