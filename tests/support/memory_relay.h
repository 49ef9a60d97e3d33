#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/engine.h"
#include "platform/net/link.h"
#include "server/relay_core.h"

namespace cs {

/// A relay in the test's own thread, which the games' links reach without sockets. What one link sends is
/// handled at once, and its answers wait for the receiver's next poll, so a test plays the same every time.
/// The relay sends its state and lists whenever a link polls, without waiting for its interval.
class MemoryRelay final : public server::RelayOutput {
public:
    explicit MemoryRelay(server::RelayLimits limits = {});
    ~MemoryRelay() override;

    /// Makes every runner of `engine` reach this relay, in whatever region.
    void serve(Engine& engine);
    server::RelayCore& core() { return core_; }

    /// Hands a datagram to a game as if the relay had sent it. Peers are numbered from 1 in connection order.
    void deliver(server::PeerId peer, net::Channel channel, std::vector<std::byte> datagram);
    /// Makes the relay fall silent for a peer: its link reports the loss.
    void cut(server::PeerId peer);
    /// Whether a game's link is open.
    std::size_t openLinks() const { return links_.size(); }
    /// Datagrams that the relay has sent to games.
    std::size_t sent() const { return sent_; }

    void send(server::PeerId peer, net::Channel channel, std::vector<std::byte> datagram) override;
    void disconnect(server::PeerId peer) override;

private:
    class Link;
    friend class Link;

    double now() const;

    server::RelayCore core_;
    server::PeerId nextPeer_ = 1;
    std::map<server::PeerId, Link*> links_;
    std::size_t sent_ = 0;
};

}  // namespace cs
