#include "multiplayer/room/snapshot_buffer.h"

namespace cs {

namespace {

/// Past this gap between two snapshots their velocities say little of the path between them.
constexpr double longestCurve = 0.3;  // Seconds.
constexpr std::size_t mostHeld = 64;

Vec3 hermite(Vec3 p0, Vec3 v0, Vec3 p1, Vec3 v1, float span, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * span * v0 + (-2 * s3 + 3 * s2) * p1 +
           (s3 - s2) * span * v1;
}

}  // namespace

bool SnapshotBuffer::add(const CarSnapshot& snapshot, double sentAt, double now) {
    if (!plausible(snapshot) || !std::isfinite(sentAt)) return false;
    if (!held_.empty() && sentAt <= held_.back().sentAt) return false;

    const double lag = now - sentAt;
    if (!lag_) {
        lag_ = lag;
    } else {
        // The least lag may have grown since: let it creep back up, so that a slower path is followed too.
        *lag_ = std::min(*lag_ + timing_.lagDrift * (now - lagSeenAt_), lag);
    }
    lagSeenAt_ = now;

    held_.push_back({snapshot, sentAt});
    if (held_.size() > mostHeld) held_.pop_front();
    return true;
}

void SnapshotBuffer::followClock(double now) {
    const double target = now - *lag_ - timing_.delay;
    if (!played_ || std::abs(target - *played_) > timing_.resync) {
        played_ = target;
    } else {
        const double elapsed = std::max(0.0, now - sampledAt_);
        const double error = target - (*played_ + elapsed);
        *played_ += elapsed + std::clamp(error, -timing_.catchUp * elapsed, timing_.catchUp * elapsed);
    }
    sampledAt_ = now;
}

std::optional<CarSnapshot> SnapshotBuffer::sample(double now) {
    if (held_.empty()) return std::nullopt;
    followClock(now);
    const double moment = *played_;

    // Keep one snapshot from before the moment played, to blend from.
    while (held_.size() > 1 && held_[1].sentAt <= moment) held_.pop_front();
    const Held& first = held_.front();
    if (moment <= first.sentAt) return first.snapshot;
    if (held_.size() == 1) return beyond(first, moment);
    return between(first, held_[1], moment);
}

CarSnapshot SnapshotBuffer::between(const Held& from, const Held& to, double moment) const {
    // A car put somewhere else is not drawn on its way there.
    if (from.snapshot.placings != to.snapshot.placings) return from.snapshot;

    const double span = to.sentAt - from.sentAt;
    const auto s = static_cast<float>((moment - from.sentAt) / span);
    const CarSnapshot& a = from.snapshot;
    const CarSnapshot& b = to.snapshot;
    CarSnapshot blended = s < 0.5f ? a : b;
    blended.position = span <= longestCurve ? hermite(a.position, a.velocity, b.position, b.velocity,
                                                      static_cast<float>(span), s)
                                            : blend(a.position, b.position, s);
    blended.rotation = slerp(a.rotation, b.rotation, s);
    blended.velocity = blend(a.velocity, b.velocity, s);
    blended.steer = blend(a.steer, b.steer, s);
    for (std::size_t i = 0; i < blended.wheelSpin.size(); ++i)
        blended.wheelSpin[i] = blend(a.wheelSpin[i], b.wheelSpin[i], s);
    return blended;
}

CarSnapshot SnapshotBuffer::beyond(const Held& last, double moment) const {
    CarSnapshot guessed = last.snapshot;
    const auto ahead = static_cast<float>(std::min(moment - last.sentAt, timing_.longestGuess));
    guessed.position += last.snapshot.velocity * ahead;
    return guessed;
}

}  // namespace cs
