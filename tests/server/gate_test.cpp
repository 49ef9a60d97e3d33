// The gate in front of the server: slow clients, the limits on connections, the deadline of a request, and
// what it tells the server behind it.

#include "server/gate.h"

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/server.h"
#include "server_fixture.h"
#include "support/raw_connection.h"
#include "support/test_certificate.h"

namespace cs {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::IsEmpty;
using testing::StartsWith;

/// A server of its own on loopback, with the limits that a test gives it, and with a certificate if asked.
class GatedServer {
public:
    explicit GatedServer(server::ServerOptions options, bool secure = false)
        : server_(log_, completed(std::move(options), secure)), port(server_.start()) {}

    void stop() { server_.stop(); }

private:
    server::ServerOptions completed(server::ServerOptions options, bool secure) const {
        options.folder = folder_.path();
        options.version = "1.4.0";
        options.cheapPasswords = true;
        if (secure) {
            options.certificate = folder_.path() / "server.pem";
            options.privateKey = folder_.path() / "server.key";
            writeTestCertificate(options.certificate, options.privateKey);
        }
        return options;
    }

    TempFolder folder_;
    Log log_{LogLevel::Silent};
    server::Server server_;

public:
    const int port;
};

/// An httplib server on a Unix socket, as the one behind a gate is.
class Behind {
public:
    explicit Behind(int threads = 8) {
        http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        http.set_address_family(AF_UNIX);
    }
    Behind(const Behind&) = delete;
    Behind& operator=(const Behind&) = delete;
    ~Behind() {
        http.stop();
        if (serving_.joinable()) serving_.join();
    }

    /// Starts serving what has been routed; returns where.
    std::filesystem::path start() {
        if (!http.bind_to_port(socket().string(), 1)) throw std::runtime_error("cannot listen");  // No port.
        serving_ = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(1ms);
        return socket();
    }

    httplib::Server http;

private:
    std::filesystem::path socket() const { return folder_.path() / "inner"; }

    TempFolder folder_;
    std::thread serving_;
};

/// A client that reads slowly, with a receive buffer too small to take much ahead of it.
class SlowReader {
public:
    explicit SlowReader(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int small = 4096;
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;
    ~SlowReader() { ::close(socket_); }

    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Everything until the other end closes, taking a pause after each `piece` bytes.
    std::string readAll(std::size_t piece, std::chrono::milliseconds pause) {
        std::string received;
        char buffer[4096];
        for (std::size_t since = 0;;) {
            const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) return received;
            received.append(buffer, static_cast<std::size_t>(got));
            if ((since += static_cast<std::size_t>(got)) >= piece) {
                since = 0;
                std::this_thread::sleep_for(pause);
            }
        }
    }

private:
    int socket_;
};

/// The TCP ports that this process listens on.
std::set<int> portsListenedOn() {
    std::set<std::string> sockets;  // Their inodes.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const std::string target = read_symlink(entry.path(), unreadable).string();
        if (target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
    }
    std::set<int> ports;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);  // The headings.
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >>
                inode;
            constexpr std::string_view listening = "0A";
            if (state == listening && sockets.contains(inode))
                ports.insert(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

/// Whether a request from `address` is answered.
bool served(int port, const char* address) {
    RawConnection connection(port, address);
    connection.send("GET /version HTTP/1.1\r\nHost: x\r\n\r\n");
    return connection.answer(2s).starts_with("HTTP/1.1 200");
}

TEST(Gate, SlowClientsDoNotKeepOthersWaiting) {
    GatedServer server({.deadline = 5s});
    const int port = server.port;

    // Ten addresses with ten connections each: within the limits, and more than the threads that serve
    // requests.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int connection = 0; connection < 100; ++connection) {
        const std::string address = fmt::format("127.0.0.{}", 2 + connection / 10);
        slow.push_back(std::make_unique<RawConnection>(port, address.c_str()));
    }
    std::atomic<bool> done = false;
    std::thread trickling([&] {
        const std::string request = "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 20\r\n\r\n";
        for (std::size_t sent = 0; !done; ++sent) {
            for (const auto& connection : slow) connection->send(request.substr(sent % request.size(), 1));
            for (const auto second = Clock::now() + 1s; !done && Clock::now() < second;)
                std::this_thread::sleep_for(10ms);
        }
    });

    ServerClient player(port);
    Clock::duration slowest{};
    for (const auto end = Clock::now() + 3s; Clock::now() < end; std::this_thread::sleep_for(200ms)) {
        const auto asked = Clock::now();
        const auto answer = player.http().Get("/version");
        slowest = std::max(slowest, Clock::now() - asked);
        ASSERT_TRUE(answer && answer->status == 200);
        EXPECT_FALSE(player.guest().token.empty());
    }
    EXPECT_LT(slowest, 500ms);

    // Stopping ends the connections that are still arriving, at once.
    done = true;
    trickling.join();
    const auto stopping = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - stopping, 1s);
    for (const auto& connection : slow) {
        connection->answer(1s);
        EXPECT_TRUE(connection->closed);
    }
}

TEST(Gate, HoldsNoMoreConnectionsThanItsLimits) {
    GatedServer server({.connectionsPerAddress = 3, .connections = 5});
    const int port = server.port;
    const auto refused = [port](const char* address) {
        RawConnection connection(port, address);
        return connection.answer(2s).empty() && connection.closed;
    };

    std::vector<std::unique_ptr<RawConnection>> held;
    held.reserve(3);
    for (int connection = 0; connection < 3; ++connection)
        held.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
    EXPECT_TRUE(refused("127.0.0.2")) << "one address beyond its limit";
    for (int connection = 0; connection < 2; ++connection)
        held.push_back(std::make_unique<RawConnection>(port, "127.0.0.3"));

    // With all places taken, the connection that has been arriving longest makes room for a newcomer, so
    // that clients who only hold connections open cannot keep everyone else out.
    EXPECT_TRUE(served(port, "127.0.0.4"));
    held[0]->answer(1s, false);
    EXPECT_TRUE(held[0]->closed);
    held[1]->answer(100ms, false);
    EXPECT_FALSE(held[1]->closed) << "only one makes room";

    // A connection that is held is served once its request has come.
    held[2]->send("GET /version HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(held[2]->answer(), StartsWith("HTTP/1.1 200"));
}

TEST(Gate, CutsARequestThatDoesNotArriveInTime) {
    constexpr auto deadline = 500ms;
    GatedServer plain({.deadline = deadline});
    GatedServer secure({.deadline = deadline}, true);
    const struct {
        const char* what;
        GatedServer& server;
        std::string start;
        std::string trickle;  ///< Sent a byte at a time, every 50 ms.
        std::string answer;
    } cases[] = {
        {"nothing at all, which is only closed", plain, "", "", ""},
        {"a head that never ends", plain,
         "GET /version HTTP/1.1\r\nHost: x\r\nX-Slow: ", std::string(100, 'a'), "HTTP/1.1 408"},
        {"a body that never ends", plain, "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 200\r\n\r\n",
         std::string(100, 'a'), "HTTP/1.1 408"},
        {"no handshake", secure, "", "", ""},
        {"half a handshake", secure, std::string("\x16\x03\x01\x02\x00\x01", 6), std::string(100, '\0'), ""},
    };
    for (const auto& request : cases) {
        // The gate's clock starts when it takes the connection, so this one starts before that.
        const auto start = Clock::now();
        RawConnection connection(request.server.port);
        connection.send(request.start);
        std::string answer;
        for (std::size_t sent = 0; !connection.closed && Clock::now() - start < 3s; ++sent) {
            if (sent < request.trickle.size()) connection.send(request.trickle.substr(sent, 1));
            answer += connection.answer(50ms, false);
        }
        EXPECT_TRUE(connection.closed) << request.what;
        EXPECT_GE(Clock::now() - start, deadline) << request.what;
        EXPECT_LT(Clock::now() - start, 3 * deadline) << request.what;
        if (request.answer.empty()) {
            EXPECT_THAT(answer, IsEmpty()) << request.what;
        } else {
            EXPECT_THAT(answer, StartsWith(request.answer)) << request.what;
        }
    }
}

TEST(Gate, TellsTheServerBehindTheRealPeerAndItsKeyInsteadOfTheClientsWords) {
    Behind behind;
    behind.http.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& [name, value] : request.headers) fields[name].push_back(value);
        response.set_content(nlohmann::json{{"fields", fields}, {"body", request.body}}.dump(),
                             "application/json");
    });
    Log log{LogLevel::Silent};
    server::Gate gate(log, {.address = "127.0.0.1", .inner = behind.start(), .key = "the-gate's-own"});
    RawConnection connection(gate.port(), "127.0.0.7");
    connection.send(
        "POST /echo HTTP/1.1\r\nHost: x\r\nX-Countersteer-Peer: 10.9.8.7\r\nx-countersteer-gate: a-guess\r\n"
        "Connection: keep-alive, X-Hop\r\nX-Hop: only for the gate\r\nKeep-Alive: timeout=5\r\nX-Kept: "
        "kept\r\n"
        "Content-Length: 5\r\n\r\nhello and more");
    const std::string answer = connection.answer(5s, false);
    EXPECT_TRUE(connection.closed) << "one request to a connection";
    ASSERT_THAT(answer, StartsWith("HTTP/1.1 200"));
    const auto echoed = nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4));
    const nlohmann::json& fields = echoed["fields"];

    EXPECT_EQ(fields["X-Countersteer-Peer"], nlohmann::json::array({"127.0.0.7"}));
    EXPECT_EQ(fields["X-Countersteer-Gate"], nlohmann::json::array({"the-gate's-own"}));
    EXPECT_EQ(fields["Connection"], nlohmann::json::array({"close"}));
    EXPECT_EQ(fields["X-Kept"], nlohmann::json::array({"kept"}));
    for (const char* gone : {"x-countersteer-gate", "X-Hop", "Keep-Alive"})
        EXPECT_FALSE(fields.contains(gone)) << gone;
    EXPECT_EQ(echoed["body"], "hello") << "what follows the body is not passed on";
}

TEST(Gate, TakesTheWholeAnswerAtOnceAndPassesItOnAtTheClientsPace) {
    const std::string large(16 << 20, 'x');
    Behind behind(1);
    behind.http.Get("/large", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(large, "text/plain");
    });
    behind.http.Get("/small", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("small", "text/plain");
    });
    const std::filesystem::path inner = behind.start();
    const std::string askLarge = "GET /large HTTP/1.1\r\nHost: x\r\n\r\n";
    Log log{LogLevel::Silent};

    {
        // A client that takes nothing holds none of the threads behind, only its own connection, and that
        // only for as long as it goes on taking nothing.
        server::Gate gate(log, {.address = "127.0.0.1",
                                .inner = inner,
                                .answering = 5s,
                                .taking = 1s,
                                .largestAnswer = 32 << 20,
                                .answerRoom = 24 << 20});
        RawConnection stalled(gate.port());
        stalled.send(askLarge);
        std::this_thread::sleep_for(200ms);
        RawConnection other(gate.port(), "127.0.0.3");
        const auto asked = Clock::now();
        other.send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_THAT(other.answer(6s), StartsWith("HTTP/1.1 200"));
        EXPECT_LT(Clock::now() - asked, 500ms);
        // The answers held meanwhile have room for only so much, in all.
        RawConnection another(gate.port(), "127.0.0.4");
        another.send(askLarge);
        EXPECT_THAT(another.answer(), StartsWith("HTTP/1.1 503"));
        std::this_thread::sleep_for(1500ms);
        EXPECT_LT(stalled.answer(1s, false).size(), large.size());
        EXPECT_TRUE(stalled.closed);
    }
    {
        // One that takes it steadily gets all of it, even after the time that the server behind has to
        // answer.
        server::Gate gate(log, {.address = "127.0.0.1",
                                .inner = inner,
                                .answering = 200ms,
                                .taking = 1s,
                                .largestAnswer = 32 << 20});
        SlowReader reader(gate.port());
        reader.send(askLarge);
        const auto asked = Clock::now();
        const std::string answer = reader.readAll(256 * 1024, 20ms);
        EXPECT_GT(Clock::now() - asked, 400ms);
        ASSERT_THAT(answer, StartsWith("HTTP/1.1 200"));
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + large));
    }
    {
        // An answer beyond the largest that the server gives is none of its own.
        server::Gate gate(log, {.address = "127.0.0.1", .inner = inner, .largestAnswer = 1 << 20});
        RawConnection client(gate.port());
        client.send(askLarge);
        EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 502"));
    }
}

TEST(Gate, ListensOnIPv4AndIPv6AtOnce) {
    Behind behind;
    behind.http.Get("/peer", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value(std::string(server::peerField)), "text/plain");
    });
    Log log{LogLevel::Silent};
    server::Gate gate(log, {.address = "::", .inner = behind.start()});
    for (const char* host : {"127.0.0.1", "::1"}) {
        httplib::Client client(host, gate.port());
        const auto answer = client.Get("/peer");
        ASSERT_TRUE(answer) << host;
        EXPECT_EQ(answer->body, std::string_view(host) == "::1" ? "::/64" : host);
    }
}

TEST_F(ServerTest, TakesConnectionsOnlyAtTheGate) {
    // The server behind it listens where only this user can reach.
    EXPECT_EQ(portsListenedOn(), std::set<int>{port});
}

TEST_F(ServerTest, CountsFailedSignInsUnderTheAddressThatTheGateSaw) {
    client.signUp("Target", "correct horse");
    const auto signIn = [&](const std::string& name, const std::string& password, int claimed) {
        const httplib::Headers forged{{"X-Countersteer-Peer", fmt::format("10.0.0.{}", claimed)},
                                      {"X-Countersteer-Gate", "a-guess"}};
        const httplib::Params form{
            {"redirect_uri", testRedirect},    {"state", "s"}, {"code_challenge", testChallenge},
            {"code_challenge_method", "S256"}, {"name", name}, {"password", password}};
        return client.http().Post("/signin", forged, form)->status;
    };
    // Each guess claims to come from another address; the server hears of the one that it came from.
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_EQ(signIn(fmt::format("Someone{}", guess), "guess", guess), 401);
    EXPECT_EQ(signIn("Target", "correct horse", 99), 429);
}

}  // namespace
}  // namespace cs
