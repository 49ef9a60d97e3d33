#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/net/state_words.h"

namespace cs::net {

/// What the state authority of one object sends of it, each time that the runner sends state: the
/// properties that changed since the last time, unreliably; and, once, reliably, those that have then
/// stayed the same for `settleSends` times, in case their last unreliable update was lost. A property
/// travels whole, so that another peer never holds half of one value and half of another.
class StateSender {
public:
    static constexpr int settleSends = 5;  ///< A quarter of a second, at twenty sends a second.

    /// Where each property lies in the state, in words, in order.
    struct Property {
        std::size_t firstWord = 0, words = 0;
    };

    StateSender() = default;
    explicit StateSender(std::vector<Property> properties);

    /// Everybody has `state`: it went out with the spawn.
    void announced(std::vector<std::byte> state);
    /// Whether its spawn has gone out, or it has been taken over.
    bool isAnnounced() const { return !last_.empty(); }
    /// This peer has become the state authority, holding `state`: all of it goes out again.
    void takeOver(std::vector<std::byte> state);

    struct Sends {
        StateWords unreliable, reliable;
    };
    /// What to send of `state` now.
    Sends next(std::span<const std::byte> state);

private:
    bool changed(const Property& property, std::span<const std::byte> state) const;

    std::vector<Property> properties_;
    std::vector<std::byte> last_;  ///< As it was sent last.
    std::vector<int> changedAt_;   ///< The send at which each property last changed.
    WordMask unsure_;              ///< Words sent only unreliably since they last changed.
    int sends_ = 0;
    bool everything_ = false;
};

}  // namespace cs::net
