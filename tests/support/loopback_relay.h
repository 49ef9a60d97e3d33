#pragma once

#include "platform/engine.h"
#include "platform/net/network.h"
#include "server/relay.h"

namespace cs {

/// A real relay on a free UDP port of loopback, on a thread of its own, for games that meet over ENet.
struct LoopbackRelay {
    Log log{LogLevel::Silent};
    server::Relay relay{log, {}};
    net::RelayAddress address{"127.0.0.1", relay.start()};

    /// Points every region of `engine` here.
    void serve(Engine& engine) const { engine.network().setRelay(address); }
};

}  // namespace cs
