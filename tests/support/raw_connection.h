#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cs {

/// A connection to a server on loopback that says what the test tells it to, as slowly as it likes. It may
/// come from another loopback address than 127.0.0.1, as another player's would.
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = "127.0.0.1")
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket_);
            throw std::runtime_error("cannot connect");
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What arrives until the server hangs up, or has sent the head of an answer, or until `limit`.
    std::string answer(std::chrono::milliseconds limit = std::chrono::seconds(5), bool wholeHead = true) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd wait{.fd = socket_, .events = POLLIN};
            if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return received;
            char buffer[4096];
            const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed = true;
                return received;
            }
            received.append(buffer, static_cast<std::size_t>(got));
            if (wholeHead && received.find("\r\n\r\n") != std::string::npos) return received;
        }
    }

    bool closed = false;

private:
    int socket_;
};

}  // namespace cs
