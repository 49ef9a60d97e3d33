/*
 * Passes UDP datagrams between games and a relay on one thread, dropping some and holding the rest
 * back. A game's datagram comes in at the shared socket, waits in a queue ordered by due time, and
 * leaves from a socket kept for that game, where the relay's answers arrive for the way back. The
 * constructor binds before it starts the thread, so the port is known at once; the destructor
 * joins the thread before it closes the shared socket.
 */
#include "support/link_conditioner.h"

#include <chrono>
#include <queue>
#include <random>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cs {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int boundSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address = loopback(0);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("the link conditioner has no socket");
    }
    return socket;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Datagram {
    double due;
    bool toRelay;
    std::size_t game;  ///< Which of the games' sockets it comes from or goes to.
    std::vector<char> bytes;
    // Used through std::greater, this puts the earliest due time on top of the queue.
    bool operator>(const Datagram& other) const { return due > other.due; }
};

/// One socket of a game, and the socket that stands for it at the relay.
struct Peer {
    sockaddr_in game;
    int relaySide;
};

}  // namespace

LinkConditioner::LinkConditioner(const net::RelayAddress& relay, Line line) {
    gameSide_ = boundSocket();
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(gameSide_, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin_port);
    // The lambda copies relay and line, since the thread outlives the constructor's arguments.
    thread_ = std::thread([this, relay, line] { run(relay, line); });
}

LinkConditioner::~LinkConditioner() {
    stopping_ = true;
    thread_.join();
    close(gameSide_);
}

void LinkConditioner::run(const net::RelayAddress& relay, Line line) {
    std::mt19937 random(line.seed);
    std::uniform_real_distribution<double> chance(0, 1), jitter(-line.jitter, line.jitter);
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> queue;
    const sockaddr_in relayAddress = loopback(relay.port);
    std::vector<Peer> peers;
    std::vector<char> buffer(65536);
    // Tells games apart by port alone, which is enough while they all send from loopback. A port
    // not seen before gets a relay socket of its own.
    const auto peerOf = [&](const sockaddr_in& from) {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            if (peers[i].game.sin_port == from.sin_port) return i;
        }
        peers.push_back({from, boundSocket()});
        return peers.size() - 1;
    };

    while (!stopping_) {
        std::vector<pollfd> sockets{{gameSide_, POLLIN, 0}};
        for (const Peer& peer : peers) sockets.push_back({peer.relaySide, POLLIN, 0});
        // Waits at most a millisecond, so that due datagrams and the stop flag are looked at even
        // when nothing arrives.
        poll(sockets.data(), sockets.size(), 1);
        for (std::size_t side = 0; side < sockets.size(); ++side) {
            if (!(sockets[side].revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t got = recvfrom(sockets[side].fd, buffer.data(), buffer.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &size);
            if (got < 0) continue;
            // Entry 0 is the shared socket and entry n belongs to peers[n - 1]. A peer added
            // during this loop goes to the end, so the numbers still hold.
            const std::size_t game = side == 0 ? peerOf(from) : side - 1;
            if (chance(random) < line.loss) {
                ++lost_;
                continue;
            }
            // With delay 0.1 and jitter 0.03 a datagram is held for 70 to 130 ms, so one sent 10
            // ms later can overtake it. The floor of 0 matters when jitter exceeds delay.
            queue.push({secondsNow() + std::max(0.0, line.delay + jitter(random)),
                        side == 0,
                        game,
                        {buffer.begin(), buffer.begin() + got}});
        }
        while (!queue.empty() && queue.top().due <= secondsNow()) {
            // This is a reference into the queue, so the pop has to wait until after the send.
            const Datagram& due = queue.top();
            const Peer& peer = peers[due.game];
            if (due.toRelay) {
                sendto(peer.relaySide, due.bytes.data(), due.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&relayAddress), sizeof relayAddress);
            } else {
                sendto(gameSide_, due.bytes.data(), due.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&peer.game), sizeof peer.game);
            }
            ++passed_;
            queue.pop();
        }
    }
    for (const Peer& peer : peers) close(peer.relaySide);
}

}  // namespace cs
