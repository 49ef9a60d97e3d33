#pragma once

#include "platform/net/fixed_string.h"
#include "platform/net/net_behaviour.h"
#include "platform/ui/text.h"

namespace cs {

/// A car's driver tag: his nickname, ping and avatar, set by the car's owner and shown over the car and in
/// the player list.
class NicknameForMultiplayer : public net::NetBehaviour {
public:
    using Name = net::FixedString<16>;

    Ref<Text> nicknameText;  ///< Over the car. May be unset.
    std::string _local_name;
    int selectedAvatar = 0;

    net::Networked<Name> Nickname{*this, "Nickname"};
    net::Networked<std::int32_t> Ping{*this, "Ping"};  ///< Milliseconds.
    net::Networked<std::int32_t> AvatarSelected{*this, "AvatarSelected"};

    void UpdateNicknameText();
    /// Measures the owner's round trip, every second.
    void UpdatePing();

    // Only the owner may set his tag; the car's state authority keeps it and tells everybody.
    net::Rpc<std::string> RPC_SetNickname{*this,
                                          "RPC_SetNickname",
                                          {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
                                          [this](const std::string& newNickname) {
                                              Nickname = Name(newNickname);
                                              RPC_SyncNickname(Nickname);
                                          }};
    net::Rpc<Name> RPC_SyncNickname{*this,
                                    "RPC_SyncNickname",
                                    {net::RpcSources::StateAuthority, net::RpcTargets::All},
                                    [this](const Name&) { UpdateNicknameText(); }};
    net::Rpc<std::int32_t> RPC_SetAvatar{*this,
                                         "RPC_SetAvatar",
                                         {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
                                         [this](std::int32_t id) { AvatarSelected = id; }};
    net::Rpc<std::int32_t> RPC_SetPing{*this,
                                       "RPC_SetPing",
                                       {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
                                       [this](std::int32_t newPing) {
                                           Ping = newPing;
                                           RPC_SyncPing(Ping);
                                       }};
    net::Rpc<std::int32_t> RPC_SyncPing{*this,
                                        "RPC_SyncPing",
                                        {net::RpcSources::StateAuthority, net::RpcTargets::All},
                                        [this](std::int32_t syncedPing) { Ping = syncedPing; }};

    void spawned() override;
    /// The label shows what came, even before the owner's call to refresh it.
    void stateArrived(int senderTick) override;
};

/// Whole milliseconds of a round trip, truncated; the least int when it is unknown or beyond an int.
std::int32_t pingMilliseconds(double rttSeconds);

}  // namespace cs
