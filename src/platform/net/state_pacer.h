#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace cs::net {

/// When a runner sends the state of its objects: once every `interval`, at the last frame before the
/// moment, and the moments steered by what the relay says of the arrivals so that they reach it `lead`
/// before it flushes the room's batch. The states of a room then travel on together to each peer, and wait
/// there a few milliseconds at most. A sender whose frames straddle the relay's window comes a little early
/// rather than a little late: the relay sends the early ones on in one datagram of their own.
///
/// It needs no clock of the relay's and no round trip: each report says how early one send came, which
/// already holds the whole way there, this peer's frames included. Times are seconds on the sender's clock.
class StatePacer {
public:
    static constexpr double interval = 0.05;  ///< Twenty sends a second, as the relay flushes a room.
    static constexpr double lead = 0.002;     ///< Room for the line's jitter.

    /// Whether the frame at `now` should send, frames being `frameSeconds` apart.
    bool due(double now, double frameSeconds) const;
    /// The frame at `now` has sent the state of `tick`.
    void sent(double now, std::int32_t tick);
    /// The relay's report: the state of `tick` reached it `early` seconds before the room's flush.
    void heard(std::int32_t tick, double early);

    /// The moment of the next send; none before the first.
    std::optional<double> nextMoment() const { return moment_; }

private:
    /// A send that a report may yet come for.
    struct Sent {
        std::int32_t tick = 0;
        double late = 0;   ///< Seconds after its moment that it went.
        double steer = 0;  ///< `steered_` when it went.
        bool heard = true;
    };

    std::optional<double> moment_;
    double steered_ = 0;  ///< Seconds by which the reports have moved the moments, all told.
    std::array<Sent, 16> sent_{};
    std::size_t nextSent_ = 0;
};

}  // namespace cs::net
