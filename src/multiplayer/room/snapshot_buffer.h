#pragma once

#include <deque>

#include "multiplayer/room/car_snapshot.h"

namespace cs {

/// Plays a remote car's snapshots back a little late, so that there is nearly always one on either side of
/// the moment drawn, and the car glides between them instead of stepping from one to the next.
///
/// The sender's clock and ours are told apart by the smallest lag seen, which is the network's own; the
/// moment played follows it smoothly, at most a tenth faster or slower than real time.
class SnapshotBuffer {
public:
    struct Timing {
        double delay = 0.12;        ///< Seconds behind the sender, on top of the least network lag.
        double longestGuess = 0.2;  ///< Seconds that the car goes on past the newest snapshot.
        double catchUp = 0.1;       ///< The most that the moment played runs fast or slow, as a share.
        double lagDrift = 0.02;     ///< Seconds a second by which the least lag may grow back.
        double resync = 0.5;        ///< Seconds out beyond which the moment played jumps.
    };

    SnapshotBuffer() : SnapshotBuffer(Timing{}) {}
    explicit SnapshotBuffer(Timing timing) : timing_(timing) {}

    /// `sentAt` is on the sender's clock, `now` on ours, both in seconds. Returns false if it is dropped:
    /// because it is not `plausible`, or no newer than what came before.
    bool add(const CarSnapshot& snapshot, double sentAt, double now);

    /// How the car is to be drawn at `now`, which must not go back. Nothing until a snapshot has come.
    std::optional<CarSnapshot> sample(double now);

    std::size_t size() const { return held_.size(); }

private:
    struct Held {
        CarSnapshot snapshot;
        double sentAt;
    };

    void followClock(double now);
    CarSnapshot between(const Held& from, const Held& to, double moment) const;
    CarSnapshot beyond(const Held& last, double moment) const;

    Timing timing_;
    std::deque<Held> held_;
    std::optional<double> lag_;  ///< Our clock less the sender's, at the quickest.
    double lagSeenAt_ = 0;
    std::optional<double> played_;  ///< On the sender's clock.
    double sampledAt_ = 0;
};

}  // namespace cs
