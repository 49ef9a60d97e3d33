#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server_fixture.h"

namespace cs {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A connection that says what the test tells it to, as slowly as it likes.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What arrives until the server hangs up, or has sent the head of an answer, or until `limit`.
    std::string answer(std::chrono::milliseconds limit = 5s, bool wholeHead = true) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd wait{.fd = socket_, .events = POLLIN};
            if (left <= 0ms || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return received;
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

TEST_F(ServerTest, TurnsAwayMalformedAndSlowRequestsAndCarriesOn) {
    const struct {
        const char* what;
        std::string request;
        std::string status;
    } cases[] = {
        {"noise", "\x16\x03\x01 not http at all\r\n\r\n", "HTTP/1.1 400"},
        {"an address too long", "GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 4"},
        {"a header too long", "GET /version HTTP/1.1\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n",
         "HTTP/1.1 4"},
        {"a body that claims too much",
         "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n{", "HTTP/1.1 413"},
        {"no such request", "GET /admin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a packed body, which could unpack far beyond the limit",
         "POST /v1/token HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd",
         "HTTP/1.1 415"},
    };
    for (const auto& request : cases) {
        RawConnection connection(port);
        connection.send(request.request);
        EXPECT_THAT(connection.answer(), StartsWith(request.status)) << request.what;
    }

    // Half a request, and then nothing: turned away once the server has waited long enough, while others are
    // served.
    RawConnection stalled(port);
    stalled.send("PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 50\r\n\r\n{\"keys\":");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.http().Get("/version")->body, "1.4.0\n");
    EXPECT_THAT(stalled.answer(4s, false), testing::AnyOf(testing::IsEmpty(), StartsWith("HTTP/1.1 400")));
    EXPECT_TRUE(stalled.closed);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(client.http().Get("/version")->status, 200);
}

TEST_F(ServerTest, AnnouncesTheVersionAndServesItsPages) {
    EXPECT_EQ(client.http().Get("/version")->body, "1.4.0\n");
    folder.write("version.txt", " 1.5.0 \nnotes for the host\n");
    EXPECT_EQ(client.http().Get("/version")->body, "1.5.0\n");

    for (const char* address : {"/terms", "/privacy"}) {
        const auto page = client.http().Get(address);
        EXPECT_EQ(page->status, 200) << address;
        EXPECT_THAT(page->get_header_value("Content-Type"), StartsWith("text/html")) << address;
        EXPECT_THAT(page->get_header_value("Content-Security-Policy"), HasSubstr("frame-ancestors 'none'"));
    }
    EXPECT_THAT(client.http().Get("/privacy", {{"Accept-Language", "ru-RU,ru;q=0.9,en;q=0.8"}})->body,
                HasSubstr("<h1>Конфиденциальность</h1>"));
    EXPECT_THAT(client.http().Get("/privacy", {{"Accept-Language", "de,en;q=0.5,ru;q=0.4"}})->body,
                HasSubstr("<h1>Privacy</h1>"));
    EXPECT_THAT(client.http().Get("/terms?lang=ru", {{"Accept-Language", "en"}})->body,
                HasSubstr("<h1>Условия использования</h1>"));

    const auto missing = client.http().Get("/nowhere");
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(json::parse(missing->body)["error"], "there is no such request");
}

TEST(Server, RefusesToStartWithoutItsFilesOrPort) {
    Log log{LogLevel::Silent};
    TempFolder folder;
    server::Server first(log, {.folder = folder.path(), .cheapPasswords = true});
    const int port = first.start();

    const server::ServerOptions refused[] = {
        {.folder = folder.path(), .port = port},
        {.folder = folder.path(),
         .certificate = folder.path() / "missing.pem",
         .privateKey = folder.path() / "missing.key"},
        {.folder = folder.path(), .certificate = folder.path() / "missing.pem"},
        {.folder = "/proc/no-such-folder"},
        {},
    };
    for (const server::ServerOptions& options : refused) {
        server::Server server(log, options);
        EXPECT_THROW(server.start(), std::exception) << options.certificate << " " << options.folder;
    }
}

}  // namespace
}  // namespace cs
