#include "server/gate.h"

#include <algorithm>
#include <csignal>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/channel.h"
#include "server/forwarding.h"
#include "server/peer_address.h"

namespace cs::server {

namespace {

/// Connections that the system has taken and the gate has yet to: enough for a crowd of games at once.
constexpr int connectionQueue = 1024;

/// A socket that listens at `address` and `port`, or -1.
int listenAt(const std::string& address, int port) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.empty() ? nullptr : address.c_str(), std::to_string(port).c_str(), &hints,
                    &found) != 0)
        return -1;
    int listener = -1;
    for (const addrinfo* option = found; option && listener < 0; option = option->ai_next) {
        listener = ::socket(option->ai_family, option->ai_socktype | SOCK_CLOEXEC, option->ai_protocol);
        if (listener < 0) continue;
        // Taking the port over from a server that has just stopped is wanted; sharing it with one that runs,
        // which would split the players between the two, is not.
        const int yes = 1, no = 0;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Every IPv6 address takes IPv4 clients too, whatever the system's default.
        if (option->ai_family == AF_INET6) setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        if (::bind(listener, option->ai_addr, option->ai_addrlen) != 0 ||
            ::listen(listener, connectionQueue) != 0) {
            ::close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);
    return listener;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char port[NI_MAXSERV] = "";
    getnameinfo(reinterpret_cast<sockaddr*>(&address), length, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return std::atoi(port);
}

}  // namespace

Gate::Gate(Log& log, GateOptions options)
    : log_(log), options_(std::move(options)), answerRoom_(options_.answerRoom) {
    if (!options_.certificate.empty() || !options_.privateKey.empty()) {
        if (options_.certificate.empty() || options_.privateKey.empty())
            throw std::runtime_error("TLS needs both a certificate and its key");
        tls_ = std::make_unique<TlsContext>(options_.certificate, options_.privateKey);
    }
    listener_ = listenAt(options_.address, options_.port);
    // A system without IPv6 still has every IPv4 address.
    if (listener_ < 0 && options_.address == everyAddress) listener_ = listenAt("0.0.0.0", options_.port);
    if (listener_ < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options_.address, options_.port));
    port_ = portOf(listener_);
    stopping_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopping_ < 0) {
        ::close(listener_);
        throw std::runtime_error("the gate cannot make its stop event");
    }
    accepting_ = std::thread([this] { acceptConnections(); });
}

Gate::~Gate() {
    stop();
}

void Gate::stop() {
    if (!accepting_.joinable()) return;
    const std::uint64_t once = 1;
    if (::write(stopping_, &once, sizeof once) < 0)
        log_.error("The gate could not tell its connections to stop");
    accepting_.join();
    ::close(listener_);
    std::map<std::uint64_t, Connection> serving;
    {
        const std::lock_guard lock(mutex_);
        serving.swap(serving_);
    }
    for (auto& [id, connection] : serving) connection.thread.join();
    ::close(stopping_);
}

void Gate::acceptConnections() {
    constexpr int reapEvery = 1000;  // ms
    for (;;) {
        pollfd watched[] = {{.fd = listener_, .events = POLLIN}, {.fd = stopping_, .events = POLLIN}};
        const int ready = ::poll(watched, 2, reapEvery);
        reap();
        if (ready > 0 && watched[1].revents != 0) return;
        if (ready <= 0 || watched[0].revents == 0) continue;

        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors, most likely: the queue waits rather than the loop spinning on it.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        std::string address = peerAddressOf(peer, length);
        const std::lock_guard lock(mutex_);
        if (!admit(address)) {
            ::close(socket);
            continue;
        }
        const std::uint64_t id = nextConnection_++;
        try {
            std::thread serving([this, id, socket, address] {
                serve(id, socket, address);
                const std::lock_guard lock(mutex_);
                --open_;
                if (const auto found = perAddress_.find(address); --found->second == 0)
                    perAddress_.erase(found);
                closed_.push_back(id);
            });
            serving_.emplace(id, Connection{std::move(serving), socket});
        } catch (const std::system_error& error) {
            log_.warning("A connection is turned away: {}", error.what());
            ::close(socket);
            --open_;
            if (--perAddress_[address] == 0) perAddress_.erase(address);
        }
    }
}

bool Gate::admit(const std::string& peer) {
    const auto found = perAddress_.find(peer);
    if (found != perAddress_.end() && found->second >= options_.connectionsPerAddress) return false;
    if (open_ >= options_.connections && !turnOutLongestArriving()) return false;
    ++open_;
    ++perAddress_[peer];
    return true;
}

bool Gate::turnOutLongestArriving() {
    const auto longest =
        std::ranges::find_if(serving_, [](const auto& entry) { return entry.second.arriving; });
    if (longest == serving_.end()) return false;
    // Its thread wakes to find the connection ended, and closes it. The socket stays its own until the thread
    // has said that it no longer arrives, and that takes the lock held here.
    ::shutdown(longest->second.socket, SHUT_RDWR);
    longest->second.arriving = false;
    return true;
}

void Gate::serve(std::uint64_t id, int socket, const std::string& peer) {
    // OpenSSL writes with write(), which raises SIGPIPE when the client has hung up, and that would end the
    // program. Blocked in this thread, the write fails instead, and the signal goes with the thread.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    Channel client(socket, tls_ ? tls_->get() : nullptr, stopping_);
    try {
        forwardRequest(client, peer, options_, answerRoom_, [this, id] { arrived(id); });
    } catch (const std::exception& error) {
        log_.error("A connection failed: {}", error.what());
    }
    arrived(id);  // Before the channel closes the socket, whose number may then be another's.
}

void Gate::arrived(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    // A gate that stops has taken its connections away, and turns none out.
    if (const auto found = serving_.find(id); found != serving_.end()) found->second.arriving = false;
}

void Gate::reap() {
    std::vector<std::thread> ended;
    {
        const std::lock_guard lock(mutex_);
        for (const std::uint64_t id : closed_) {
            const auto found = serving_.find(id);
            ended.push_back(std::move(found->second.thread));
            serving_.erase(found);
        }
        closed_.clear();
    }
    for (std::thread& thread : ended) thread.join();
}

}  // namespace cs::server
