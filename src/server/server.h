#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "server/relay.h"

namespace cs::server {

struct ServerOptions {
    /// Holds `server.db` and, if the host puts one there, `version.txt`. Made if missing.
    std::filesystem::path folder;
    std::string address = "127.0.0.1";  ///< Where it listens: `everyAddress` for all, IPv6 and IPv4.
    int port = 0;                       ///< 0 takes any free port.
    /// A PEM certificate chain and its key, both or neither: with them the server speaks HTTPS only.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// What `GET /version` answers while the folder has no `version.txt`.
    std::string version;
    /// Where the game's Play-Regular.ttf and Play-Bold.ttf lie, for the pages.
    std::filesystem::path fonts = Resources::defaultFolder() / "fonts";

    int threads = 64;  ///< Requests served at once; more wait.
    /// Connections held open at once, from one address and from all. More are closed as they come.
    int connectionsPerAddress = 16;
    int connections = 512;
    /// For the whole of a request to arrive, from the connection to the last byte of its body.
    std::chrono::milliseconds deadline{std::chrono::seconds(10)};
    /// New guests, and accounts signed up, from one address in an hour.
    int guestsPerHour = 30;
    int signUpsPerHour = 10;
    /// Cheap password hashes, for tests that sign many players up.
    bool cheapPasswords = false;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

/// Accounts, cloud saves, the version file and the sign-in, terms and privacy pages over HTTP or HTTPS, on a
/// thread pool of its own, behind a gate that takes each request whole before the pool sees it, and the room
/// relay on the UDP port of the same number. The game runs one inside itself on loopback;
/// `countersteer-server` runs one for many.
class Server {
public:
    Server(Log& log, ServerOptions options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// Opens the data and starts serving. Returns the port, or throws if either cannot be done. A relay that
    /// cannot have its UDP port is only a warning: the rest serves on.
    int start();
    /// Answers the requests under way, and then stops. Whatever was acknowledged is on the disk.
    void stop();

private:
    struct Running;

    Log& log_;
    ServerOptions options_;
    std::unique_ptr<Running> running_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace cs::server
