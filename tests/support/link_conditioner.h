#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/net/link.h"

namespace cs {

/// A bad line between games and a relay, on loopback: each datagram, either way, is delayed by `delay`
/// give or take `jitter` seconds, and lost with `loss` chance. The games talk to `address()` instead, and
/// each of their sockets reaches the relay from a socket of its own, as it would from a machine of its own.
class LinkConditioner {
public:
    struct Line {
        double delay = 0.1;
        double jitter = 0.03;
        double loss = 0.05;
        std::uint32_t seed = 1;
    };

    LinkConditioner(const net::RelayAddress& relay, Line line);
    ~LinkConditioner();
    LinkConditioner(const LinkConditioner&) = delete;
    LinkConditioner& operator=(const LinkConditioner&) = delete;

    net::RelayAddress address() const { return {"127.0.0.1", port_}; }
    std::uint64_t lost() const { return lost_; }
    std::uint64_t passed() const { return passed_; }

private:
    void run(const net::RelayAddress& relay, Line line);

    int gameSide_ = -1;  ///< The socket that the games send to.
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::uint64_t> lost_ = 0, passed_ = 0;
    std::thread thread_;
};

}  // namespace cs
