#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/net/net_behaviour.h"
#include "platform/net/player_ref.h"
#include "platform/net/runner.h"
#include "platform/net/session.h"
#include "platform/net/state_sender.h"
#include "platform/net/state_words.h"

namespace cs::net {

/// The root of a networked object. The runner adds it when it spawns a template, on every peer.
class NetObject final : public Component {
public:
    std::uint32_t id() const { return id_; }
    const std::string& templateName() const { return templateName_; }
    SpawnFlags flags() const { return flags_; }

    PlayerRef inputAuthority() const { return inputAuthority_; }
    PlayerRef stateAuthority() const { return stateAuthority_; }
    bool hasInputAuthority() const;
    bool hasStateAuthority() const;
    /// Gives input authority to `player`: in a spawn's before-spawned call, or later on its state authority.
    void assignInputAuthority(PlayerRef player);

    /// Null once the runner is gone.
    NetRunner* runner() const;
    bool isNetworked() const { return networked_; }
    /// The `NetBehaviour`s of its tree, in order: a call's component index is a place in this list.
    const std::vector<NetBehaviour*>& behaviours() const { return behaviours_; }

    /// The state of all its behaviours, in their order.
    std::vector<std::byte> writeState() const;
    /// Applies a state that `writeState` of the same template made; false, and nothing changed, if it is
    /// malformed or of another size.
    bool readState(std::span<const std::byte> state);
    /// Takes the words of `changes` that are newer than its own, as its state authority sent them at
    /// `tick`, and then tells each behaviour whose state they changed. False, and nothing changed, if they
    /// do not fit its state or do not read.
    bool takeState(const StateWords& changes, std::int32_t tick);

private:
    friend class NetRunner;
    friend struct NetRunner::Session;

    void onDestroy() override;
    /// Takes the behaviours of the tree and marks them networked.
    void attach(NetRunner& runner, std::uint32_t id, std::string templateName, SpawnFlags flags);
    void detach();

    Ref<NetRunner> runner_;
    std::uint32_t id_ = 0;
    std::string templateName_;
    SpawnFlags flags_ = SpawnFlags::None;
    PlayerRef inputAuthority_;
    PlayerRef stateAuthority_;
    std::vector<NetBehaviour*> behaviours_;
    bool networked_ = false;
    PlayerRef playerObjectOf_;
    std::vector<WordMask> behaviourWords_;  ///< Where each behaviour's properties lie in the state.
    StateSender sender_;                    ///< On its state authority.
    StampedState received_;                 ///< Elsewhere: its state as it has come, word by word.
};

}  // namespace cs::net
