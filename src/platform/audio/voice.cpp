#include "platform/audio/voice.h"

#include "platform/core/clock.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr float fadeTime = 0.05f;     ///< Seconds from silence to full volume.
constexpr float releaseTime = 0.12f;  ///< Seconds of silence after which the device has played a fade out.
constexpr float latestAttack = 0.2f;  ///< Seconds that a sound may wait for its samples and still play whole.
constexpr float pitchGlideRate = 14;  ///< Per second. Joins up changes that come ten times a second.
constexpr float edgeFadeFrom = 0.6f;  ///< Of the maximum distance.

constexpr float dopplerGlideRate = 10;  ///< Per second.
constexpr float cutSpeedJump = 12;      ///< Metres a second. A greater change within a frame is no movement.
constexpr float fastestDoppler = 100;   ///< Metres a second.

}  // namespace

void Voice::update(const std::optional<Pose>& ears, const Clock& clock) {
    const float seconds = clock.unscaledDelta();
    age_ += seconds;
    if (ears) locate(*ears, seconds);
    const bool heard = ears && playback_->state != Playback::State::Stopped && !playback_->paused(clock);
    targetGain_ = heard ? playback_->settings.volume * distanceGain() : 0;
    if (channel_) steerChannel(seconds);
}

bool Voice::wantsChannel() const {
    return !channel_ && targetGain_ > 0 && (playback_->playing() || awaitingAttack());
}

void Voice::openChannel(std::shared_ptr<const SoundBuffer> buffer) {
    const float from = startTime();
    prepareToSound();
    channel_.emplace(std::move(buffer), from, controls_);
}

void Voice::openChannel(std::unique_ptr<SoundQueue> queue) {
    prepareToSound();
    channel_.emplace(std::move(queue), controls_);
}

void Voice::prepareToSound() {
    // A clip begins in silence, so its attack needs no fade; anywhere else it does.
    controls_.gain = awaitingAttack() ? targetGain_ : 0;
    controls_.pitch = playback_->settings.pitch;
    controls_.loop = playback_->settings.loop;
    silentFor_ = 0;
    sounded_ = true;
}

bool Voice::awaitingAttack() const {
    return !sounded_ && !playback_->settings.loop && age_ < latestAttack && playback_->time < latestAttack;
}

void Voice::locate(const Pose& ears, float seconds) {
    const AudioSettings& settings = playback_->settings;
    if (!settings.spatial) controls_.position = controls_.velocity = {};
    if (!settings.spatial || !playback_->source || seconds <= 0) return;

    const Vec3 position = ears.toLocal(playback_->source->object().drawnPose().position);
    const float recession = (glm::length(position) - glm::length(controls_.position)) / seconds;
    // A camera cut or a teleport shows as one frame's leap, which is left out.
    if (std::abs(recession - lastRecession_) < cutSpeedJump) {
        smoothRecession_ = blend(smoothRecession_, recession, damping(dopplerGlideRate, seconds));
    }
    lastRecession_ = recession;

    const float speed = std::clamp(smoothRecession_ * settings.dopplerLevel, -fastestDoppler, fastestDoppler);
    controls_.position = position;
    controls_.velocity = directionOf(position) * speed;
}

float Voice::distanceGain() const {
    const AudioSettings& settings = playback_->settings;
    const float distance = glm::length(controls_.position);
    if (distance <= settings.minDistance) return 1;
    if (!(distance < settings.maxDistance)) return 0;
    const float edge = smoothstep(edgeFadeFrom * settings.maxDistance, settings.maxDistance, distance);
    return settings.minDistance / distance * (1 - edge);
}

void Voice::steerChannel(float seconds) {
    controls_.gain = moveTowards(controls_.gain, targetGain_, seconds / fadeTime);
    controls_.pitch = blend(controls_.pitch, playback_->settings.pitch, damping(pitchGlideRate, seconds));
    controls_.loop = playback_->settings.loop;
    channel_->set(controls_);

    silentFor_ = controls_.gain > 0 ? 0 : silentFor_ + seconds;
    // The device may reach the end before the game's clock does. The channel is then kept, or the tail
    // would be played again.
    const bool playedOut = !playback_->playing() && !channel_->sounding();
    if ((silentFor_ > releaseTime || playedOut) && !channel_->busy()) channel_.reset();
}

}  // namespace cs
