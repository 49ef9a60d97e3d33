/*
 * Gathers the behaviours of an object tree into one networked object and moves their state to and
 * from bytes. `attach` must run first: it lists the behaviours, measures the state's layout and
 * sets up the sender and the received copy. After that `takeState` merges incoming words into that
 * copy and applies the result through `readState`. The byte format is simply the order of
 * behaviours and their properties, so peers need matching trees.
 */
#include "platform/net/net_object.h"

#include "platform/net/runner.h"
#include "platform/scene/object.h"

namespace cs::net {

bool NetObject::hasInputAuthority() const {
    NetRunner* own = runner();
    // Without the `isNone` test, an object that nobody controls would match a local player that is
    // itself none.
    return networked_ && own && !inputAuthority_.isNone() && inputAuthority_ == own->localPlayer();
}

bool NetObject::hasStateAuthority() const {
    NetRunner* own = runner();
    return networked_ && own && stateAuthority_ == own->localPlayer();
}

void NetObject::assignInputAuthority(PlayerRef player) {
    // Assigning the same player again sends nothing.
    if (inputAuthority_ == player) return;
    inputAuthority_ = player;
    if (NetRunner* own = runner()) own->sendInputAuthority(*this);
}

NetRunner* NetObject::runner() const {
    return runner_.get();
}

std::vector<std::byte> NetObject::writeState() const {
    WireWriter out(limits::largestState);
    for (const NetBehaviour* behaviour : behaviours_) {
        for (const PropertyBase* property : behaviour->properties()) property->write(out);
    }
    return out.take();
}

bool NetObject::readState(std::span<const std::byte> state) {
    // Once to check, once to keep: a state is taken whole or not at all.
    for (const bool keep : {false, true}) {
        WireReader in(state);
        for (NetBehaviour* behaviour : behaviours_) {
            for (PropertyBase* property : behaviour->properties()) property->read(in, keep);
        }
        // Leftover or missing bytes fail the checking pass, before any property has been changed.
        if (!in.finished()) return false;
    }
    return true;
}

bool NetObject::takeState(const StateWords& changes, std::int32_t tick) {
    if (!fits(changes, received_.size())) return false;
    // `state` is the whole state with the newer words merged in, and `words` marks which ones
    // those were; `received_` itself changes only at `keep`.
    auto [state, words] = received_.merged(changes, tick);
    // Having nothing newer is not an error: late or repeated changes are accepted without telling
    // any behaviour.
    if (words.none()) return true;
    if (!readState(state)) return false;
    received_.keep(std::move(state), words, tick);
    // Runs after every property has been applied, so a behaviour may look at its neighbours' new
    // state as well.
    for (std::size_t b = 0; b < behaviours_.size(); ++b) {
        NetBehaviour* behaviour = behaviours_[b];
        if ((behaviourWords_[b] & words).any()) behaviour->guarded([&] { behaviour->stateArrived(tick); });
    }
    return true;
}

void NetObject::attach(NetRunner& runner, std::uint32_t id, std::string templateName, SpawnFlags flags) {
    runner_ = runner;
    id_ = id;
    templateName_ = std::move(templateName);
    flags_ = flags;
    behaviours_.clear();
    object().forEachInTree([&](Object& node) {
        for (const auto& component : node.components()) {
            if (auto* behaviour = dynamic_cast<NetBehaviour*>(component.get())) {
                behaviour->object_ = this;
                behaviours_.push_back(behaviour);
            }
        }
    });
    // The layout of the state: every property is whole words.
    std::vector<StateSender::Property> properties;
    behaviourWords_.clear();
    std::size_t word = 0;
    for (const NetBehaviour* behaviour : behaviours_) {
        WordMask words;
        for (const PropertyBase* property : behaviour->properties()) {
            // Each property is measured by writing it once, so its encoded size must not vary with
            // its value. Properties of one and three words start at words 0 and 1, and the next
            // one at 4.
            WireWriter out(limits::largestState);
            property->write(out);
            properties.push_back({.firstWord = word, .words = wordsIn(out.size())});
            words |= wordRange(word, properties.back().words);
            word += properties.back().words;
        }
        behaviourWords_.push_back(words);
    }
    sender_ = StateSender(std::move(properties));
    // The starting state fixes the size that `takeState` checks against and supplies the words
    // that have not arrived yet.
    received_ = StampedState(writeState());
    networked_ = true;
}

void NetObject::detach() {
    // The behaviours keep their pointer to this object; this flag alone makes their `isNetworked`
    // false.
    networked_ = false;
}

void NetObject::onDestroy() {
    // An object already detached has nothing left to tell its runner.
    if (!networked_) return;
    if (NetRunner* own = runner()) own->forget(*this);
    detach();
}

}  // namespace cs::net
