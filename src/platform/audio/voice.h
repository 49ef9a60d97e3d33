#pragma once

#include <optional>

#include "platform/audio/playback.h"
#include "platform/audio/sound_device.h"

namespace cs {

/// What is heard of one playback. It holds a channel only while it is audible, and fades before it lets go.
class Voice {
public:
    explicit Voice(std::shared_ptr<const Playback> playback) : playback_(std::move(playback)) {}

    const Playback& playback() const { return *playback_; }

    /// Follows the playback for one frame, as heard from `ears`, if there are any.
    void update(const std::optional<Pose>& ears, const Clock& clock);

    bool hasChannel() const { return channel_.has_value(); }
    bool wantsChannel() const;
    /// Seconds into the clip at which a channel opened now begins.
    float startTime() const { return awaitingAttack() ? 0 : static_cast<float>(playback_->time); }
    void openChannel(std::shared_ptr<const SoundBuffer> buffer);
    void openChannel(std::unique_ptr<SoundQueue> queue);
    /// Whether nothing more will be heard of it.
    bool over() const { return !playback_->playing() && !hasChannel() && !wantsChannel(); }

private:
    void prepareToSound();
    void locate(const Pose& ears, float seconds);
    float distanceGain() const;
    void steerChannel(float seconds);
    /// Whether it has yet to sound and may still do so from its first sample.
    bool awaitingAttack() const;

    std::shared_ptr<const Playback> playback_;
    std::optional<SoundChannel> channel_;
    SoundChannel::Controls controls_;
    float targetGain_ = 0;
    float age_ = 0;        ///< Seconds.
    float silentFor_ = 0;  ///< Seconds.
    bool sounded_ = false;

    // Metres a second away from the listener.
    float lastRecession_ = 0;
    float smoothRecession_ = 0;
};

}  // namespace cs
