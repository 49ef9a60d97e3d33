#pragma once

#include "multiplayer/lobby/app.h"
#include "platform/net/net_behaviour.h"

namespace cs::lobby {

/// A colour as replicated state: red, green, blue and alpha, one float each.
struct NetColor {
    float r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(const NetColor&, const NetColor&) = default;
};

void encode(net::WireWriter& out, const NetColor& color);
void decode(net::WireReader& in, NetColor& color);

/// The lobby player. Each peer spawns its own as it joins; it carries the loading remote calls, and on the
/// master client it runs the checkers that release the loading screens.
class Player : public net::NetBehaviour {
public:
    net::Networked<net::FixedString<32>> Name{*this, "Name"};  ///< Nothing in the flow sets it.
    net::Networked<NetColor> Color{*this, "Color"};            ///< Nothing sets it.
    net::Networked<bool> Ready{*this, "Ready"};                ///< Nothing reads it.
    net::Networked<bool> DoneLoading{*this, "DoneLoading"};    ///< The map has loaded on this player's peer.

    Ref<App> _app;
    /// The last checker started on this object, on the master client.
    RoutineId playerLoading = RoutineId::none;

    /// A debug call: it only logs.
    net::Rpc<> RPC_asdas{*this, "RPC_asdas", {}, [this] { log().info("okkkkkkkkkk"); }};
    net::Rpc<bool> RPC_SetIsReady{*this,
                                  "RPC_SetIsReady",
                                  {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
                                  [this](bool ready) { Ready = ready; }};
    net::Rpc<net::FixedString<32>> RPC_SetName{
        *this,
        "RPC_SetName",
        {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
        [this](const net::FixedString<32>& name) { Name = name; }};
    net::Rpc<> RPC_StartLoading{*this, "RPC_StartLoading", {}, [this] { startLoading(); }};
    net::Rpc<> RPC_DoneLoading{*this, "RPC_DoneLoading", {}, [this] { doneLoading(); }};

    /// The master client's checker: counts the loaded players five times a second, without end.
    Routine HostCheckIfAllPlayersLoadScene();

private:
    void spawned() override;
    void fixedUpdateNetwork() override;

    void startLoading();
    void doneLoading();
};

}  // namespace cs::lobby
