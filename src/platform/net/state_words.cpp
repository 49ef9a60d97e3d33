/*
 * Keeps sets of state words as bit masks, cuts those words out of a state, merges them into
 * another by tick and carries them over the wire. `gather` packs the bytes in the order in which
 * `forEach` visits the words, and the merges read them back in that same order, so mask and bytes
 * must stay paired. `fits` guards both merges, since `WordMask` does not check a word's index.
 */
#include "platform/net/state_words.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace cs::net {

namespace {

constexpr std::size_t bitsPerMaskByte = 7;
// 192 words at 7 to a byte take 28 bytes.
constexpr std::size_t longestMask = (mostStateWords + bitsPerMaskByte - 1) / bitsPerMaskByte;

// An empty set still counts one byte, as `highest` gives 0 for it; word 7 is the first to need a
// second.
std::size_t maskBytes(const WordMask& words) {
    return words.highest() / bitsPerMaskByte + 1;
}

}  // namespace

std::size_t WordMask::count() const {
    std::size_t count = 0;
    for (const std::uint64_t part : parts_) count += std::size_t(std::popcount(part));
    return count;
}

std::size_t WordMask::highest() const {
    for (std::size_t part = parts_.size(); part-- > 0;) {
        // With only word 70 set, part 1 has bit 6 and so 57 leading zeros: 64 + 63 - 57 = 70.
        if (parts_[part] != 0)
            return part * partBits + partBits - 1 - std::size_t(std::countl_zero(parts_[part]));
    }
    return 0;
}

WordMask& WordMask::operator|=(const WordMask& other) {
    for (std::size_t part = 0; part < parts_.size(); ++part) parts_[part] |= other.parts_[part];
    return *this;
}

WordMask& WordMask::operator&=(const WordMask& other) {
    for (std::size_t part = 0; part < parts_.size(); ++part) parts_[part] &= other.parts_[part];
    return *this;
}

WordMask WordMask::operator~() const {
    WordMask inverse;
    for (std::size_t part = 0; part < parts_.size(); ++part) inverse.parts_[part] = ~parts_[part];
    return inverse;
}

std::size_t wordsIn(std::size_t size) {
    return (size + stateWordSize - 1) / stateWordSize;
}

WordMask wordRange(std::size_t first, std::size_t count) {
    WordMask words;
    const std::size_t end = std::min(first + count, mostStateWords);
    for (std::size_t part = 0; part < words.parts_.size(); ++part) {
        // Words 60 to 69 become bits 60 to 63 of part 0 and bits 0 to 5 of part 1.
        const std::size_t low = std::max(first, part * WordMask::partBits);
        const std::size_t high = std::min(end, (part + 1) * WordMask::partBits);
        if (low >= high) continue;
        const std::size_t width = high - low;
        // Shifting a 64-bit value by 64 is undefined, so a full part gets its ones directly.
        const std::uint64_t bits =
            width == WordMask::partBits ? ~std::uint64_t(0) : (std::uint64_t(1) << width) - 1;
        words.parts_[part] = bits << (low % WordMask::partBits);
    }
    return words;
}

StateWords gather(std::span<const std::byte> state, const WordMask& words) {
    // Words past the end of the state are dropped, so the result may name fewer words than were
    // asked for.
    StateWords changes{.words = words & wordRange(0, wordsIn(state.size())), .bytes = {}};
    changes.bytes.resize(changes.words.count() * stateWordSize);
    std::byte* to = changes.bytes.data();
    changes.words.forEach([&](std::size_t word) {
        std::memcpy(to, state.data() + word * stateWordSize, stateWordSize);
        to += stateWordSize;
    });
    return changes;
}

bool fits(const StateWords& changes, std::size_t size) {
    // With a size that is a multiple of 4, copying the last word whole cannot run past the state's
    // end.
    return (changes.words & ~wordRange(0, wordsIn(size))).none() &&
           changes.bytes.size() == changes.words.count() * stateWordSize && size % stateWordSize == 0;
}

StampedState::StampedState(std::vector<std::byte> state)
    : bytes_(std::move(state)), ticks_(wordsIn(bytes_.size()), 0) {}

std::pair<std::vector<std::byte>, WordMask> StampedState::merged(const StateWords& changes,
                                                                 std::int32_t tick) const {
    std::vector<std::byte> state = bytes_;
    WordMask taken;
    if (!fits(changes, bytes_.size())) return {std::move(state), taken};
    const std::byte* from = changes.bytes.data();
    changes.words.forEach([&](std::size_t word) {
        // An equal tick loses too, so a repeated update changes nothing and reports no words.
        if (tick > ticks_[word]) {
            std::memcpy(state.data() + word * stateWordSize, from, stateWordSize);
            taken.set(word);
        }
        // Steps past a refused word as well, since `changes` holds bytes for it too.
        from += stateWordSize;
    });
    return {std::move(state), taken};
}

// `ticks_` keeps its length, so `state` must be as large as the one it replaces.
void StampedState::keep(std::vector<std::byte> state, const WordMask& words, std::int32_t tick) {
    bytes_ = std::move(state);
    words.forEach([&](std::size_t word) { ticks_[word] = tick; });
}

WordMask StampedState::merge(const StateWords& changes, std::int32_t tick) {
    // In place: the relay merges every state that it forwards.
    WordMask taken;
    if (!fits(changes, bytes_.size())) return taken;
    const std::byte* from = changes.bytes.data();
    changes.words.forEach([&](std::size_t word) {
        if (tick > ticks_[word]) {
            std::memcpy(bytes_.data() + word * stateWordSize, from, stateWordSize);
            ticks_[word] = tick;
            taken.set(word);
        }
        from += stateWordSize;
    });
    return taken;
}

void StampedState::restamp() {
    // The bytes stay as they are; an update of tick 1 or later now wins over them.
    std::ranges::fill(ticks_, 0);
}

std::vector<std::pair<std::int32_t, WordMask>> StampedState::byTick(const WordMask& words) const {
    std::vector<std::pair<std::int32_t, WordMask>> groups;
    words.forEach([&](std::size_t word) {
        // A word past the state's end counts as of tick 0 instead of being looked up outside
        // `ticks_`.
        const std::int32_t tick = word < ticks_.size() ? ticks_[word] : 0;
        auto group = std::ranges::find(groups, tick, &std::pair<std::int32_t, WordMask>::first);
        // Appends, as `group` is the end here; the returned iterator is needed because growing the
        // vector invalidates the old one.
        if (group == groups.end()) group = groups.insert(group, {tick, {}});
        group->second.set(word);
    });
    std::ranges::sort(groups, std::greater{}, &std::pair<std::int32_t, WordMask>::first);
    return groups;
}

void put(WireWriter& out, const StateWords& value) {
    const std::size_t count = maskBytes(value.words);
    for (std::size_t at = 0; at < count; ++at) {
        std::uint8_t byte = 0;
        for (std::size_t bit = 0, word = at * bitsPerMaskByte; bit < bitsPerMaskByte && word < mostStateWords;
             ++bit, ++word) {
            // Words 0 and 9 go out as 0x81 0x04: bit 0 with the mark that more follows, then bit 2
            // of the second byte.
            if (value.words[word]) byte |= std::uint8_t(1u << bit);
        }
        out.u8(at + 1 < count ? byte | 0x80 : byte);
    }
    out.bytes(value.bytes);
}

void take(WireReader& in, StateWords& value) {
    value = {};
    for (std::size_t at = 0;; ++at) {
        const std::uint8_t byte = in.u8();
        // A 29th byte is refused, which ends the loop whatever the input holds.
        if (!in.ok() || at == longestMask) return in.fail();
        for (std::size_t bit = 0; bit < bitsPerMaskByte; ++bit) {
            if ((byte & (1u << bit)) == 0) continue;
            const std::size_t word = at * bitsPerMaskByte + bit;
            // Bits 3 to 6 of the 28th byte would be words 192 to 195, which the mask has no place
            // for.
            if (word >= mostStateWords) return in.fail();
            value.words.set(word);
        }
        if ((byte & 0x80) == 0) {
            // A closing 0 adds no word, so refusing it leaves each set a single encoding.
            if (byte == 0) return in.fail();
            break;
        }
    }
    const auto bytes = in.bytes(value.words.count() * stateWordSize);
    // A failed read can leave words without their bytes in `value`, so check `in.ok()` before
    // using it.
    if (!in.ok()) return;
    value.bytes.assign(bytes.begin(), bytes.end());
}

std::size_t encodedSize(const StateWords& value) {
    // Has to follow any change to the layout in `put`. Word 9 alone takes 2 + 4 = 6 bytes.
    return maskBytes(value.words) + value.bytes.size();
}

}  // namespace cs::net
