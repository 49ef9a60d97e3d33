#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "server/answer_room.h"
#include "server/tls_context.h"

namespace cs::server {

/// The fields that the gate adds to each request that it passes on, in place of any that the client sent.
inline constexpr std::string_view peerField = "X-Countersteer-Peer";  ///< The client's address.
inline constexpr std::string_view keyField =
    "X-Countersteer-Gate";  ///< Known only to the gate and the server.

/// Every address, IPv6 and IPv4.
inline constexpr std::string_view everyAddress = "::";

struct GateOptions {
    std::string address;          ///< Where it listens: `everyAddress`, or one of this machine's.
    int port = 0;                 ///< 0 takes any free port.
    std::filesystem::path inner;  ///< The Unix socket where the server behind the gate listens.
    std::string
        key;  ///< Sent in `keyField`, so that the server can tell requests that came through the gate.
    /// A PEM certificate chain and its key, or neither: with them the gate speaks TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;

    int connectionsPerAddress = 16;
    int connections = 512;
    /// For the whole request, from the connection to the last byte of the body, TLS handshake included.
    std::chrono::milliseconds deadline{std::chrono::seconds(10)};
    /// For the server behind to answer, whole.
    std::chrono::milliseconds answering{std::chrono::seconds(30)};
    /// For the client to take each 64 KiB of the answer: so a link of 64 kbit/s still gets the largest, and a
    /// client that takes nothing is let go.
    std::chrono::milliseconds taking{std::chrono::seconds(10)};
    std::size_t largestHead = 16 * 1024;
    /// Bytes in a line of the head, its CR LF included: no more than the server behind reads.
    std::size_t longestLine = 8 * 1024;
    std::size_t largestBody = 256 * 1024;
    std::size_t largestAnswer = 16 * 1024 * 1024;
    /// Bytes of answers held at once for clients that are still taking them, all together. A request whose
    /// answer finds no room is told to try again later.
    std::size_t answerRoom = 256 * 1024 * 1024;
};

/// Owns the public socket, and passes each request on to the server behind it once the whole request has come
/// within its deadline, then takes the whole answer, gives it to the client as fast as that takes it, and
/// closes. So a client that sends or reads slowly, or not at all, holds only a connection of the gate's, and
/// those are limited by address and in all.
class Gate {
public:
    /// Listens at once, and throws if it cannot.
    Gate(Log& log, GateOptions options);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate();

    int port() const { return port_; }
    /// Stops taking connections and ends those that are still arriving; those whose request has reached the
    /// server get its answer. Returns once every connection is closed.
    void stop();

private:
    /// A connection, served on a thread of its own.
    struct Connection {
        std::thread thread;
        int socket;
        /// Until its request has come whole. While every place is taken, the connection that has been
        /// arriving longest is closed to make room for a newcomer: holding connections open keeps nobody out.
        bool arriving = true;
    };

    void acceptConnections();
    /// Whether a connection from `peer` may be served; holds `mutex_`.
    bool admit(const std::string& peer);
    /// Closes the connection that has been arriving longest, if there is one; holds `mutex_`.
    bool turnOutLongestArriving();
    void serve(std::uint64_t id, int socket, const std::string& peer);
    /// The connection is no longer arriving, and not to be turned out.
    void arrived(std::uint64_t id);
    /// Joins the threads of the connections that have closed.
    void reap();

    Log& log_;
    GateOptions options_;
    std::unique_ptr<TlsContext> tls_;
    int listener_ = -1;
    int stopping_ = -1;  ///< An event that becomes readable, for good, when the gate stops.
    int port_ = 0;
    std::thread accepting_;

    std::mutex mutex_;
    std::uint64_t nextConnection_ = 0;
    std::map<std::uint64_t, Connection> serving_;  ///< In the order that they came.
    std::vector<std::uint64_t> closed_;            ///< Connections whose threads have yet to be joined.
    std::map<std::string, int, std::less<>> perAddress_;
    int open_ = 0;
    AnswerRoom answerRoom_;
};

}  // namespace cs::server
