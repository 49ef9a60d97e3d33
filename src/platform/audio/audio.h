#pragma once

#include <future>
#include <memory>
#include <vector>

namespace cs {

class AudioListener;
class Engine;
class Mixer;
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
    /// The next `seconds` of the `Loopback` output, left and right alternating. Empty for other outputs.
    std::vector<float> mixLoopback(double seconds);

private:
    friend class AudioListener;
    friend class AudioSource;

    std::shared_ptr<Playback> start(Playback playback);
    void adoptMixer();

    Engine& engine_;
    AudioOutput output_;
    std::vector<AudioListener*> listeners_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;  ///< Null while there is no device.
};

}  // namespace cs
