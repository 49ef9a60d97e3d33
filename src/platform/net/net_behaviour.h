#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/networked.h"
#include "platform/net/rpc.h"
#include "platform/scene/component.h"

namespace cs::net {

class NetObject;
class NetRunner;

/// A component of a networked object that has replicated state (`Networked` fields) and remote calls
/// (`Rpc` fields). Its object's root carries the `NetObject`.
class NetBehaviour : public Component {
public:
    NetBehaviour() = default;

    /// Whether its object has been spawned on the network, and not yet despawned.
    bool isNetworked() const;
    /// Throw `SceneError` unless it is networked.
    NetObject& net() const;
    NetRunner& runner() const;
    bool hasInputAuthority() const;
    bool hasStateAuthority() const;

    /// The class's name without its namespace, for messages: "NicknameForMultiplayer".
    std::string className() const;
    const std::vector<PropertyBase*>& properties() const { return properties_; }
    const std::vector<RpcBase*>& calls() const { return calls_; }

    /// Once it is spawned on this peer, on every peer, before its start if it was spawned with it.
    virtual void spawned() {}
    /// When it leaves the network, before its object goes.
    virtual void despawned() {}
    /// At every network tick, within the physics step, on the peer with state authority.
    virtual void fixedUpdateNetwork() {}
    /// On the other peers, after a state update from the state authority, sent at its tick `senderTick`.
    virtual void stateArrived(int /*senderTick*/) {}

private:
    friend class PropertyBase;
    friend class RpcBase;
    friend class NetObject;

    std::vector<PropertyBase*> properties_;
    std::vector<RpcBase*> calls_;
    NetObject* object_ = nullptr;  ///< Set while it is networked.
};

}  // namespace cs::net
