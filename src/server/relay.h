#pragma once

#include <memory>
#include <string>

#include "platform/core/log.h"
#include "server/relay_core.h"

namespace cs::server {

struct RelayOptions {
    std::string address = "127.0.0.1";
    int port = 0;      ///< UDP; 0 takes any free port.
    int peers = 2048;  ///< Connections at once.
    RelayLimits limits;
};

/// The room relay on UDP, with ENet, on a thread of its own.
class Relay {
public:
    Relay(Log& log, RelayOptions options);
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay();

    /// Starts serving. Returns the port, or throws if it cannot be bound.
    int start();
    /// Hangs up on everybody and stops.
    void stop();
    int port() const { return port_; }

private:
    struct Running;

    Log& log_;
    RelayOptions options_;
    std::unique_ptr<Running> running_;
    int port_ = 0;
};

}  // namespace cs::server
