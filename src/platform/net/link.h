#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/wire.h"

namespace cs::net {

/// Where a relay listens.
struct RelayAddress {
    std::string host;  ///< A name or a numeric address.
    int port = 0;      ///< UDP.

    std::string text() const;
};

struct LinkEvent {
    enum class Kind { Connected, Received, Disconnected };
    Kind kind = Kind::Received;
    std::vector<std::byte> bytes;
};

/// One connection from a runner to a relay. Nothing in it blocks: it connects in the background, and
/// `poll` hands over what has happened since.
class Link {
public:
    virtual ~Link() = default;

    /// Queues a message; dropped if the link is not connected.
    virtual void send(Channel channel, std::span<const std::byte> message) = 0;
    /// Sends what is queued and collects what has come.
    virtual void poll(std::vector<LinkEvent>& events) = 0;
    /// Sends what is queued.
    virtual void flush() {}
    /// The smoothed round trip; a negative value while it is unknown.
    virtual double rttSeconds() const = 0;
    /// Hangs up at once. No event follows.
    virtual void close() = 0;
};

/// Opens a link to a relay. The network's own opens ENet links; tests may give their own.
using LinkFactory = std::function<std::unique_ptr<Link>(const RelayAddress&)>;

/// ENet over UDP. Resolves a host name on a thread of its own.
std::unique_ptr<Link> openEnetLink(const RelayAddress& address);

}  // namespace cs::net
