#pragma once

#include <cstdint>
#include <string>

namespace cs::net {

/// A player of a session. The relay numbers the players of each session from 1 up, and never gives a number
/// twice within it.
class PlayerRef {
public:
    constexpr PlayerRef() = default;
    static constexpr PlayerRef none() { return PlayerRef(0); }
    /// Stands for whoever is the master client at the time.
    static constexpr PlayerRef masterClient() { return PlayerRef(-1); }
    static constexpr PlayerRef fromNumber(std::int32_t number) { return PlayerRef(number); }

    constexpr std::int32_t number() const { return raw_; }
    constexpr bool isNone() const { return raw_ == 0; }
    constexpr bool isRealPlayer() const { return raw_ > 0; }
    /// "[Player:3]", "[Player:MasterClient]" or "[Player:None]".
    std::string text() const;

    friend constexpr bool operator==(PlayerRef, PlayerRef) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison's 0 for a pointer
    friend constexpr auto operator<=>(PlayerRef, PlayerRef) = default;

private:
    constexpr explicit PlayerRef(std::int32_t raw) : raw_(raw) {}

    std::int32_t raw_ = 0;
};

}  // namespace cs::net
