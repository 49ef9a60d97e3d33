/*
 * Compares each new state with the copy kept from the last send and answers with two sets of
 * words. Properties that differ go out unreliably at once and are marked unsure; those that have
 * since held still long enough go out once more, reliably, and lose the mark. `announced` and
 * `takeOver` replace the copy to compare with.
 */
#include "platform/net/state_sender.h"

#include <algorithm>

namespace cs::net {

StateSender::StateSender(std::vector<Property> properties)
    : properties_(std::move(properties)), changedAt_(properties_.size(), 0) {}

void StateSender::announced(std::vector<std::byte> state) {
    last_ = std::move(state);
    unsure_ = {};
    everything_ = false;
}

void StateSender::takeOver(std::vector<std::byte> state) {
    last_ = std::move(state);
    everything_ = true;
}

bool StateSender::changed(const Property& property, std::span<const std::byte> state) const {
    const std::size_t from = property.firstWord * stateWordSize;
    const std::size_t to = std::min(state.size(), from + property.words * stateWordSize);
    return from < to &&
           !std::ranges::equal(state.subspan(from, to - from), std::span(last_).subspan(from, to - from));
}

StateSender::Sends StateSender::next(std::span<const std::byte> state) {
    ++sends_;
    // A kept copy of another size makes everything go out, and spares `changed` from slicing
    // `last_` past its end.
    const bool everything = everything_ || last_.size() != state.size();
    WordMask changedWords;
    for (std::size_t p = 0; p < properties_.size(); ++p) {
        if (!everything && !changed(properties_[p], state)) continue;
        changedAt_[p] = sends_;
        changedWords |= wordRange(properties_[p].firstWord, properties_[p].words);
    }
    unsure_ |= changedWords;

    WordMask settled;
    for (std::size_t p = 0; p < properties_.size(); ++p) {
        const WordMask words = wordRange(properties_[p].firstWord, properties_[p].words);
        // A property that changed at send 10 settles at send 15; another change at 13 puts that
        // off to 18.
        if ((words & unsure_).any() && sends_ - changedAt_[p] >= settleSends) settled |= words;
    }
    unsure_ &= ~settled;
    last_.assign(state.begin(), state.end());
    everything_ = false;
    return {gather(state, changedWords), gather(state, settled)};
}

}  // namespace cs::net
