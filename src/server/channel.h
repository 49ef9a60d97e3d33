#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace cs::server {

using Deadline = std::chrono::steady_clock::time_point;

/// How a read or a write on a channel ended.
enum class Progress {
    Done,
    Ended,    ///< The other end has hung up, or the connection failed.
    Late,     ///< The deadline came first.
    Stopped,  ///< The gate is stopping.
};

/// One connection, spoken plainly or through TLS, whose every read and write keeps to a deadline, and gives
/// up when the gate stops unless the connection is ready at that moment.
class Channel {
public:
    /// Takes `socket` over. With `tls`, it speaks TLS as the server. `stop` becomes readable when the gate
    /// stops; -1 for a channel that does not heed it.
    Channel(int socket, SSL_CTX* tls, int stop);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// The TLS handshake; at once done for a plain channel.
    Progress handshake(Deadline deadline);
    /// Appends the next bytes that come, at most `most` of them.
    Progress receive(std::string& into, std::size_t most, Deadline deadline);
    Progress send(std::string_view bytes, Deadline deadline);
    /// Says that nothing more will come from here, and reads what the other end still sends for a while:
    /// closing on bytes unread would reset the connection, and could take the answer away from a client
    /// that has yet to read it.
    void finish(Deadline deadline);

private:
    /// Waits until the socket is ready for `events`.
    Progress wait(short events, Deadline deadline) const;
    /// Waits for what the last TLS call asked for; `Ended` if it failed instead.
    Progress waitAfter(int result, Deadline deadline) const;

    int socket_;
    bool secure_;
    SSL* tls_ = nullptr;
    int stop_;
};

}  // namespace cs::server
