#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/net/wire.h"

namespace cs::net {

// An object's networked state travels as 4-byte words: only those that changed, each stamped with the tick
// at which its state authority sent it. The relay and every peer merge such changes into a whole state,
// the newest value of each word winning, so that changes may come in any order and over either channel.

constexpr std::size_t stateWordSize = 4;
constexpr std::size_t mostStateWords = limits::largestState / stateWordSize;

/// Which words of a state: word `n` is bytes `4n` to `4n + 3`.
class WordMask {
public:
    bool operator[](std::size_t word) const {
        return (parts_[word / partBits] >> (word % partBits) & 1) != 0;
    }
    void set(std::size_t word) { parts_[word / partBits] |= std::uint64_t(1) << (word % partBits); }

    bool any() const { return parts_ != Parts{}; }
    bool none() const { return !any(); }
    std::size_t count() const;
    /// Its highest word; 0 if it is empty.
    std::size_t highest() const;
    /// Calls `each(word)` for each of its words, the lowest first.
    template <class Each>
    void forEach(Each&& each) const {
        for (std::size_t part = 0; part < parts_.size(); ++part) {
            for (std::uint64_t bits = parts_[part]; bits != 0; bits &= bits - 1)
                each(part * partBits + std::size_t(std::countr_zero(bits)));
        }
    }

    WordMask& operator|=(const WordMask& other);
    WordMask& operator&=(const WordMask& other);
    WordMask operator~() const;
    friend WordMask operator|(WordMask a, const WordMask& b) { return a |= b; }
    friend WordMask operator&(WordMask a, const WordMask& b) { return a &= b; }
    friend bool operator==(const WordMask&, const WordMask&) = default;
    friend WordMask wordRange(std::size_t first, std::size_t count);

private:
    static constexpr std::size_t partBits = 64;
    static_assert(mostStateWords % partBits == 0);
    using Parts = std::array<std::uint64_t, mostStateWords / partBits>;

    Parts parts_{};
};

/// The words of a state of `size` bytes.
std::size_t wordsIn(std::size_t size);
/// Words `first` to `first + count - 1`.
WordMask wordRange(std::size_t first, std::size_t count);

/// Some words of a state, and their bytes.
struct StateWords {
    WordMask words;
    std::vector<std::byte> bytes;  ///< Four for each word of `words`, in their order.

    bool empty() const { return words.none(); }
    friend bool operator==(const StateWords&, const StateWords&) = default;
};

/// The words of `state` that `words` names; `state` holds all of them.
StateWords gather(std::span<const std::byte> state, const WordMask& words);
/// Whether `changes` has four bytes for each of its words, and all of them lie within a state of `size`
/// bytes.
bool fits(const StateWords& changes, std::size_t size);

/// A whole state as one end keeps it, with the tick at which each word took its value.
class StampedState {
public:
    StampedState() = default;
    /// Every word as of tick 0: older than anything an authority sends.
    explicit StampedState(std::vector<std::byte> state);

    const std::vector<std::byte>& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    std::int32_t tick(std::size_t word) const { return ticks_[word]; }

    /// The state with the words of `changes` that are newer than its own, and which those are; none if
    /// they do not fit. It leaves this one as it is.
    std::pair<std::vector<std::byte>, WordMask> merged(const StateWords& changes, std::int32_t tick) const;
    /// Takes a state that `merged` gave, whose `words` are now those of `tick`.
    void keep(std::vector<std::byte> state, const WordMask& words, std::int32_t tick);
    /// `merged` and `keep` at once. Gives the words that changed hands.
    WordMask merge(const StateWords& changes, std::int32_t tick);
    /// Makes every word as of tick 0 again, for an authority whose ticks are its own.
    void restamp();
    /// `words` by the tick that they are of, the newest first: nearly always one tick.
    std::vector<std::pair<std::int32_t, WordMask>> byTick(const WordMask& words) const;

private:
    std::vector<std::byte> bytes_;
    std::vector<std::int32_t> ticks_;
};

/// Which words, then their bytes. The words go 7 to a byte from word 0 up, the top bit of each byte saying
/// that another follows, and the last byte is never 0: an empty set is malformed.
void put(WireWriter& out, const StateWords& value);
void take(WireReader& in, StateWords& value);
/// Bytes that `put` writes for `value`.
std::size_t encodedSize(const StateWords& value);

}  // namespace cs::net
