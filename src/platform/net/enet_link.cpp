/*
 * Carries messages to a relay over ENet, with one host and one peer per link. The constructor
 * starts the connection, or a name lookup on another thread whose result `poll` picks up. From
 * then on `poll` turns ENet's events into link events, and sending works only once it has seen the
 * connection made. A disconnection or `close` destroys the host, after which the link stays dead
 * and its calls do nothing.
 */
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <enet/enet.h>

#include "platform/net/enet_library.h"
#include "platform/net/link.h"

namespace cs::net {

namespace {

// Guards the count below, since lookup threads can drop their hold on the library at any time.
std::mutex libraryMutex;
int libraryHolders = 0;

/// Milliseconds: ENet gives up on a relay that stops answering between these.
constexpr enet_uint32 silenceAtLeast = 3000;
constexpr enet_uint32 silenceAtMost = 8000;

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};

class EnetLink final : public Link {
public:
    explicit EnetLink(const RelayAddress& relay) : relay_(relay) {
        // No address to listen on, room for one peer, and no bandwidth limits.
        host_.reset(enet_host_create(nullptr, 1, channelCount, 0, 0));
        if (!host_) throw std::runtime_error("ENet has no client host to give");
        ENetAddress address{};
        address.port = enet_uint16(relay.port);
        // Succeeds only for a numeric address, which needs no lookup and so cannot block.
        if (enet_address_set_host_ip(&address, relay.host.c_str()) == 0) {
            connect(address);
        } else {
            // A name is looked up away from the game's thread, which never waits for the answer: a link
            // that is closed first leaves it to the thread alone.
            resolving_ = std::make_shared<Lookup>();
            // The thread owns copies of all it uses, and its own hold on the library keeps ENet
            // initialised even if the link is gone before the lookup returns.
            std::thread([lookup = resolving_, relay, library = std::make_shared<EnetLibrary>()] {
                ENetAddress found{};
                found.port = enet_uint16(relay.port);
                // `ENET_HOST_ANY` stands for a failed lookup, which `poll` must tell from one that
                // is still running.
                if (enet_address_set_host(&found, relay.host.c_str()) != 0) found.host = ENET_HOST_ANY;
                const std::lock_guard lock(lookup->mutex);
                lookup->found = found;
            }).detach();
        }
    }

    ~EnetLink() override { close(); }

    void send(Channel channel, std::span<const std::byte> message) override {
        // Messages sent before the connection is made are dropped, not queued.
        if (!peer_ || !connected_) return;
        const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
        // ENet takes over the packet only when the send succeeds; otherwise it must be destroyed
        // here.
        if (packet && enet_peer_send(peer_, enet_uint8(channel), packet) != 0) enet_packet_destroy(packet);
    }

    void poll(std::vector<LinkEvent>& events) override {
        if (!host_) return;
        if (const auto address = lookedUp()) {
            if (address->host == ENET_HOST_ANY) {
                // A failed lookup looks to the caller just like a lost connection, and is reported
                // once because `close` drops the host.
                events.push_back({.kind = LinkEvent::Kind::Disconnected});
                return close();
            }
            connect(*address);
        }
        ENetEvent event;
        // The host is checked again each time round because a disconnection destroys it inside the
        // loop. The timeout of 0 makes ENet return at once when nothing waits.
        while (host_ && enet_host_service(host_.get(), &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    connected_ = true;
                    events.push_back({.kind = LinkEvent::Kind::Connected});
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    const auto* data = reinterpret_cast<const std::byte*>(event.packet->data);
                    events.push_back({.kind = LinkEvent::Kind::Received,
                                      .bytes = {data, data + event.packet->dataLength}});
                    // A received packet belongs to the receiver; its bytes were copied into the
                    // event above.
                    enet_packet_destroy(event.packet);
                    break;
                }
                // Also arrives when a connection attempt times out, so it can come without a
                // Connected before it.
                case ENET_EVENT_TYPE_DISCONNECT:
                    events.push_back({.kind = LinkEvent::Kind::Disconnected});
                    peer_ = nullptr;
                    connected_ = false;
                    host_.reset();
                    break;
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
    }

    void flush() override {
        // Sends what is queued now, without waiting for the next `poll`.
        if (host_) enet_host_flush(host_.get());
    }

    // ENet counts in milliseconds, so 45 becomes 0.045; -1 means that there is no connection to
    // measure.
    double rttSeconds() const override { return peer_ && connected_ ? peer_->roundTripTime / 1000.0 : -1; }

    // Can be called repeatedly, as the destructor does after an earlier close. A connected relay
    // is told at once, while an unfinished attempt is just forgotten. The peer lives inside the
    // host, so its pointer is cleared along with it.
    void close() override {
        if (peer_ && connected_) {
            enet_peer_disconnect_now(peer_, 0);
        } else if (peer_) {
            enet_peer_reset(peer_);
        }
        peer_ = nullptr;
        connected_ = false;
        host_.reset();
    }

private:
    struct Lookup {
        std::mutex mutex;
        std::optional<ENetAddress> found;
    };

    /// The address once the lookup has found it, the first time it is asked.
    std::optional<ENetAddress> lookedUp() {
        // This copy keeps the mutex alive until the lock is released, even when `resolving_` is
        // reset below and the thread has already finished.
        const std::shared_ptr<Lookup> lookup = resolving_;
        if (!lookup) return std::nullopt;
        const std::lock_guard lock(lookup->mutex);
        if (lookup->found) resolving_.reset();
        return lookup->found;
    }

    // Only starts the handshake; the link counts as connected when `poll` sees ENet's event.
    void connect(const ENetAddress& address) {
        peer_ = enet_host_connect(host_.get(), &address, channelCount, 0);
        if (peer_) enet_peer_timeout(peer_, 0, silenceAtLeast, silenceAtMost);
    }

    // Declared first so that it is destroyed last: the host has to go before ENet shuts down.
    EnetLibrary library_;
    RelayAddress relay_;
    std::unique_ptr<ENetHost, HostDeleter> host_;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    std::shared_ptr<Lookup> resolving_;
};

}  // namespace

EnetLibrary::EnetLibrary() {
    const std::lock_guard lock(libraryMutex);
    if (libraryHolders++ == 0 && enet_initialize() != 0) {
        // The destructor doesn't run after a throwing constructor, so the count is put back here
        // and a later holder tries again.
        --libraryHolders;
        throw std::runtime_error("ENet cannot start");
    }
}

EnetLibrary::~EnetLibrary() {
    const std::lock_guard lock(libraryMutex);
    if (--libraryHolders == 0) enet_deinitialize();
}

std::unique_ptr<Link> openEnetLink(const RelayAddress& address) {
    return std::make_unique<EnetLink>(address);
}

}  // namespace cs::net
