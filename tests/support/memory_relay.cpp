/*
 * Joins games to a relay core by plain calls instead of sockets. A link's send goes straight into
 * the core, and the core's answers come back through send() and deliver() into the inbox of the
 * link with that peer number, to be read at its next poll. Links and relay hold raw pointers to
 * each other, so whichever side ends first clears the other's.
 */
#include "support/memory_relay.h"

#include <chrono>

#include "platform/net/network.h"

namespace cs {

class MemoryRelay::Link final : public net::Link {
public:
    Link(MemoryRelay& relay, server::PeerId peer) : relay_(&relay), peer_(peer) {
        relay.links_[peer] = this;
        // Queued before the core hears of the peer, so the game reads Connected ahead of anything
        // the core answers at once.
        inbox_.push_back({.kind = net::LinkEvent::Kind::Connected});
        relay.core_.connected(peer, "memory", relay.now());
    }
    ~Link() override { close(); }

    void send(net::Channel channel, std::span<const std::byte> message) override {
        if (relay_) relay_->core_.received(peer_, channel, message, relay_->now());
    }

    void poll(std::vector<net::LinkEvent>& events) override {
        if (relay_) relay_->core_.advance(relay_->now(), true);
        while (!inbox_.empty()) {
            events.push_back(std::move(inbox_.front()));
            inbox_.pop_front();
        }
    }

    double rttSeconds() const override { return relay_ ? 0.01 : -1; }

    void close() override {
        if (!relay_) return;
        // Cleared first, so a second close does nothing and the destructor may follow an explicit
        // close.
        MemoryRelay* relay = std::exchange(relay_, nullptr);
        relay->links_.erase(peer_);
        relay->core_.disconnected(peer_, relay->now());
    }

    /// The relay let go of it.
    void dropped() {
        relay_ = nullptr;
        inbox_.push_back({.kind = net::LinkEvent::Kind::Disconnected});
    }

    void arrive(std::vector<std::byte> datagram) {
        inbox_.push_back({.kind = net::LinkEvent::Kind::Received, .bytes = std::move(datagram)});
    }

private:
    MemoryRelay* relay_;
    server::PeerId peer_;
    std::deque<net::LinkEvent> inbox_;
};

MemoryRelay::MemoryRelay(server::RelayLimits limits) : core_(*this, limits) {}

MemoryRelay::~MemoryRelay() {
    // Links may outlive the relay; dropped() clears their pointer, so later calls on them skip it.
    for (const auto& [peer, link] : std::map(links_)) link->dropped();
}

void MemoryRelay::serve(Engine& engine) {
    engine.network().setLinkFactory(
        [this](const net::RelayAddress&) { return std::make_unique<Link>(*this, nextPeer_++); });
    engine.network().setRelay({"memory", 1});
}

void MemoryRelay::deliver(server::PeerId peer, net::Channel /*channel*/, std::vector<std::byte> datagram) {
    if (const auto found = links_.find(peer); found != links_.end())
        found->second->arrive(std::move(datagram));
}

void MemoryRelay::cut(server::PeerId peer) {
    const auto found = links_.find(peer);
    if (found == links_.end()) return;
    Link* link = found->second;
    // Out of the map before the core is told, so a disconnect() from the core would find nothing
    // and the game gets one Disconnected event, not two.
    links_.erase(found);
    core_.disconnected(peer, now());
    link->dropped();
}

void MemoryRelay::send(server::PeerId peer, net::Channel channel, std::vector<std::byte> datagram) {
    ++sent_;
    deliver(peer, channel, std::move(datagram));
}

void MemoryRelay::disconnect(server::PeerId peer) {
    const auto found = links_.find(peer);
    if (found == links_.end()) return;
    Link* link = found->second;
    links_.erase(found);
    link->dropped();
}

double MemoryRelay::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace cs
