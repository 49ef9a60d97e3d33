#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"

namespace cs {

namespace server {
class Server;
}

/// The server that a game runs inside itself when its settings name none: accounts and cloud saves on
/// loopback, so that they work from the first start. If another copy of the game on this machine already
/// serves at the port, this one uses that instead.
class EmbeddedServer {
public:
    /// Points `setup` at the server, unless it or its settings already name one.
    static std::unique_ptr<EmbeddedServer> startFor(EngineSetup& setup);

    EmbeddedServer(const std::filesystem::path& folder, int port, LogLevel printFrom);
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;
    ~EmbeddedServer();

    /// Empty if there is none.
    const std::string& address() const { return address_; }

private:
    Log log_;
    std::unique_ptr<server::Server> server_;
    std::string address_;
};

}  // namespace cs
