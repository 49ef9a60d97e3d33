/*
 * Moves bytes over one non-blocking socket, plainly or through OpenSSL. Each operation tries
 * first, and only if it would block does it wait in `poll` for the socket, the stop descriptor or
 * the deadline, and then tries again. A caller does the handshake first, then receives and sends,
 * and finishes last; the destructor closes the socket.
 */
#include "server/channel.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cs::server {

namespace {

constexpr std::size_t mostDrained = 1 << 20;  ///< Bytes read after the answer, at most.

}  // namespace

Channel::Channel(int socket, SSL_CTX* tls, int stop) : socket_(socket), secure_(tls != nullptr), stop_(stop) {
    // A blocking call would sit past the deadline and not notice the stop; only `wait` may block.
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
    if (secure_) {
        tls_ = SSL_new(tls);
        if (tls_) SSL_set_fd(tls_, socket_);
    }
}

Channel::~Channel() {
    // Harmless on null. `SSL_set_fd` leaves the socket to its owner, so it is closed separately.
    SSL_free(tls_);
    ::close(socket_);
}

Progress Channel::wait(short events, Deadline deadline) const {
    for (;;) {
        // Rounded up: with 0.3 ms left it waits 1 ms instead of being late at once.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Progress::Late;
        pollfd watched[] = {{.fd = socket_, .events = events}, {.fd = stop_, .events = POLLIN}};
        // At most a minute at a time, so that the cast to `int` cannot overflow; the loop then
        // works out again what is left. Without a stop descriptor only the first entry is watched.
        const int ready =
            ::poll(watched, stop_ < 0 ? 1 : 2, static_cast<int>(std::min<long long>(left.count(), 60'000)));
        if (ready < 0 && errno != EINTR) return Progress::Ended;
        // A socket that has hung up or failed is ready too: the next call finds out which.
        if (ready > 0 && watched[0].revents != 0) return Progress::Done;
        // Checked after the socket, so a connection that is ready goes on even while the gate
        // stops.
        if (ready > 0 && watched[1].revents != 0) return Progress::Stopped;
    }
}

// TLS may have to write in order to read, or the reverse, so the wait follows what OpenSSL asks
// for and not the direction of the call.
Progress Channel::waitAfter(int result, Deadline deadline) const {
    switch (SSL_get_error(tls_, result)) {
        case SSL_ERROR_WANT_READ: return wait(POLLIN, deadline);
        case SSL_ERROR_WANT_WRITE: return wait(POLLOUT, deadline);
        default: return Progress::Ended;
    }
}

Progress Channel::handshake(Deadline deadline) {
    if (!secure_) return Progress::Done;
    // TLS was asked for but could not be set up: the connection ends here instead of passing for a
    // plain one.
    if (!tls_) return Progress::Ended;
    for (;;) {
        // `SSL_get_error` also looks at the thread's error queue, where an old error would make a
        // mere need to wait look like a failure.
        ERR_clear_error();
        const int result = SSL_accept(tls_);
        if (result == 1) return Progress::Done;
        if (const Progress waited = waitAfter(result, deadline); waited != Progress::Done) return waited;
    }
}

Progress Channel::receive(std::string& into, std::size_t most, Deadline deadline) {
    const std::size_t had = into.size();
    // Grown to read straight into the string, then cut to what came: 100 bytes held, room for 4096
    // more and 10 received leave 110. On failure the string gets its old length back.
    into.resize(had + most);
    for (;;) {
        std::size_t got = 0;
        Progress waited;
        if (tls_) {
            ERR_clear_error();
            const int result = SSL_read_ex(tls_, into.data() + had, most, &got);
            waited = result == 1 ? Progress::Done : waitAfter(result, deadline);
        } else {
            const ssize_t read = ::recv(socket_, into.data() + had, most, 0);
            got = read > 0 ? static_cast<std::size_t>(read) : 0;
            waited = read > 0                                          ? Progress::Done
                     : read < 0 && (errno == EAGAIN || errno == EINTR) ? wait(POLLIN, deadline)
                                                                       : Progress::Ended;
        }
        if (got > 0) {
            into.resize(had + got);
            return Progress::Done;
        }
        // Otherwise the wait ended with the socket ready, and the read is tried again.
        if (waited != Progress::Done) {
            into.resize(had);
            return waited;
        }
    }
}

Progress Channel::send(std::string_view bytes, Deadline deadline) {
    while (!bytes.empty()) {
        std::size_t sent = 0;
        Progress waited;
        if (tls_) {
            ERR_clear_error();
            // After a wait `bytes` is unchanged, as OpenSSL requires of a write that is tried
            // again.
            const int result = SSL_write_ex(tls_, bytes.data(), bytes.size(), &sent);
            waited = result == 1 ? Progress::Done : waitAfter(result, deadline);
        } else {
            // Without the flag, writing to a closed connection would raise SIGPIPE, which by
            // default ends the process.
            const ssize_t written = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            sent = written > 0 ? static_cast<std::size_t>(written) : 0;
            waited = written >= 0                        ? Progress::Done
                     : errno == EAGAIN || errno == EINTR ? wait(POLLOUT, deadline)
                                                         : Progress::Ended;
        }
        if (waited != Progress::Done) return waited;
        bytes.remove_prefix(sent);
    }
    return Progress::Done;
}

void Channel::finish(Deadline deadline) {
    if (tls_) {
        ERR_clear_error();
        SSL_shutdown(tls_);  // Once, without waiting for the client's reply.
    }
    ::shutdown(socket_, SHUT_WR);
    char scrap[16 * 1024];
    // Read straight from the socket even under TLS, since the bytes are thrown away. The deadline
    // is only looked at when nothing is waiting, so the cap is what stops a client that keeps
    // sending.
    for (std::size_t drained = 0; drained < mostDrained;) {
        const ssize_t read = ::recv(socket_, scrap, sizeof scrap, 0);
        if (read > 0) {
            drained += static_cast<std::size_t>(read);
        } else if (read == 0 || (errno != EAGAIN && errno != EINTR) ||
                   wait(POLLIN, deadline) != Progress::Done) {
            return;
        }
    }
}

}  // namespace cs::server
