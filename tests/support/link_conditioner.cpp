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
    std::vector<char> bytes;
    bool operator>(const Datagram& other) const { return due > other.due; }
};

}  // namespace

LinkConditioner::LinkConditioner(net::RelayAddress relay, Line line) {
    gameSide_ = boundSocket();
    relaySide_ = boundSocket();
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(gameSide_, reinterpret_cast<sockaddr*>(&bound), &size);
    port_ = ntohs(bound.sin_port);
    thread_ = std::thread([this, relay, line] { run(relay, line); });
}

LinkConditioner::~LinkConditioner() {
    stopping_ = true;
    thread_.join();
    close(gameSide_);
    close(relaySide_);
}

void LinkConditioner::run(net::RelayAddress relay, Line line) {
    std::mt19937 random(line.seed);
    std::uniform_real_distribution<double> chance(0, 1), jitter(-line.jitter, line.jitter);
    std::priority_queue<Datagram, std::vector<Datagram>, std::greater<>> queue;
    const sockaddr_in relayAddress = loopback(relay.port);
    sockaddr_in game{};
    bool knowGame = false;
    std::vector<char> buffer(65536);

    while (!stopping_) {
        pollfd sockets[] = {{gameSide_, POLLIN, 0}, {relaySide_, POLLIN, 0}};
        poll(sockets, 2, 1);
        for (int side = 0; side < 2; ++side) {
            if (!(sockets[side].revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t got = recvfrom(sockets[side].fd, buffer.data(), buffer.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &size);
            if (got < 0) continue;
            if (side == 0) {
                game = from;
                knowGame = true;
            }
            if (chance(random) < line.loss) {
                ++lost_;
                continue;
            }
            queue.push({secondsNow() + std::max(0.0, line.delay + jitter(random)),
                        side == 0,
                        {buffer.begin(), buffer.begin() + got}});
        }
        while (!queue.empty() && queue.top().due <= secondsNow()) {
            const Datagram& due = queue.top();
            if (due.toRelay) {
                sendto(relaySide_, due.bytes.data(), due.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&relayAddress), sizeof relayAddress);
            } else if (knowGame) {
                sendto(gameSide_, due.bytes.data(), due.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&game), sizeof game);
            }
            ++passed_;
            queue.pop();
        }
    }
}

}  // namespace cs
