/*
 * Gives a game its own server on loopback when neither the setup nor the settings name one, and
 * writes the address into the setup before an engine is built from it. A failed start does not
 * stop the game: the constructor turns to a server that already answers at the configured port, or
 * else leaves the address empty.
 */
#include "app/embedded_server.h"

#include <httplib.h>

#include "common/version.h"
#include "server/server.h"

namespace cs {

namespace {

constexpr int embeddedThreads = 4;  // One player, with a few requests at a time.

std::string loopback(int port) {
    return fmt::format("http://127.0.0.1:{}", port);
}

/// Whether a server of ours answers there.
bool answers(int port) {
    httplib::Client client("127.0.0.1", port);
    // Both timeouts are one second, so a port held by something that never replies holds up the
    // start only briefly.
    client.set_connection_timeout(1);
    client.set_read_timeout(1);
    const httplib::Result result = client.Get("/version");
    return result && result->status == 200;
}

}  // namespace

std::unique_ptr<EmbeddedServer> EmbeddedServer::startFor(EngineSetup& setup) {
    const Data settings = setup.loadSettings()["server"];
    if (!setup.online.server.empty() || !settings["address"].text().empty()) return nullptr;
    auto embedded = std::make_unique<EmbeddedServer>(setup.saveFolder / "server",
                                                     settings["port"].integer(0, 65535), setup.printLogFrom);
    setup.online.server = embedded->address();
    return embedded;
}

EmbeddedServer::EmbeddedServer(const std::filesystem::path& folder, int port, LogLevel printFrom)
    : log_(printFrom) {
    server_ = std::make_unique<server::Server>(
        log_,
        server::ServerOptions{
            .folder = folder, .port = port, .version = std::string(gameVersion), .threads = embeddedThreads});
    try {
        address_ = loopback(server_->start());
    } catch (const std::exception& error) {
        // Dropped here so that the destructor does not stop a server whose start failed.
        server_.reset();
        // Port 0 names no port at which another copy could be found.
        if (port != 0 && answers(port)) {
            address_ = loopback(port);
            log_.info("Using the server that another game runs at {}", address_);
        } else {
            log_.warning("No server of the game's own: {}. It plays on offline.", error.what());
        }
    }
}

EmbeddedServer::~EmbeddedServer() {
    if (server_) server_->stop();
}

}  // namespace cs
