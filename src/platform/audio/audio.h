#pragma once

#include <memory>
#include <vector>

namespace cs {

class AudioListener;
class Engine;
struct Playback;

enum class AudioOutput {
    None,      ///< Sources keep their state and their time, and nothing is mixed.
    Speakers,  ///< The default device; silence if there is none.
    Loopback,  ///< Mixed on request into a buffer.
};

/// Keeps the time of everything that plays. Components use `AudioSource` and `AudioListener`.
class Audio {
public:
    Audio(Engine& engine, AudioOutput output);
    ~Audio();

    /// Called once a frame, when everything has moved.
    void update();

private:
    friend class AudioListener;
    friend class AudioSource;

    std::shared_ptr<Playback> start(Playback playback);

    Engine& engine_;
    std::vector<AudioListener*> listeners_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

}  // namespace cs
