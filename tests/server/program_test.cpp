/*
 * Runs the server as a child process, to test what needs a real one: being killed in the middle of
 * saves, starting again on the same folder, and stopping on a signal. The child picks its own port
 * and names it in its log, which the parent reads through a pipe from the child's standard error
 * before any client connects. The HTTPS test needs no process and runs the server inside the test.
 */
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/server.h"
#include "support/server_client.h"
#include "support/temp_folder.h"
#include "support/test_certificate.h"

namespace cs {
namespace {

using namespace std::chrono_literals;

/// `countersteer-server` in a process of its own.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& data) {
        int ends[2];
        // Close-on-exec keeps both pipe ends out of the child, except for the copy that becomes
        // its standard error, since dup2 clears the flag on the copy.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        errors_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const std::string folder = data.string();
        const char* arguments[] = {SERVER_PROGRAM, "--data", folder.c_str(), "--port", "0", nullptr};
        const int failed =
            posix_spawn(&process_, SERVER_PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ);
        // The parent must also close its write end. Otherwise the pipe would never report its end
        // when the child exits early, and portFromLog would wait out its whole limit.
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (failed) throw std::runtime_error("cannot start " SERVER_PROGRAM);
        port_ = portFromLog();
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    ~ServerProgram() {
        if (process_ > 0) {
            ::kill(process_, SIGKILL);
            waitpid(process_, nullptr, 0);
        }
        ::close(errors_);
    }

    int port() const { return port_; }
    // Call this before end(), which sets the process to 0: kill with 0 signals the caller's whole
    // process group.
    void signal(int number) { ::kill(process_, number); }
    /// How it ended, as `waitpid` tells.
    int end() {
        int status = 0;
        waitpid(process_, &status, 0);
        // The process is reaped and its number may be reused, so the destructor must not kill or
        // wait for it again.
        process_ = 0;
        return status;
    }

private:
    // Gathers the log until a whole line names the port. A read can stop between digits, so "on
    // port 41" may be the start of "on port 41873"; the number counts only once a newline follows.
    // Polling in steps of 100 ms lets the time limit be checked even while the log is silent.
    int portFromLog() {
        constexpr std::string_view said = "on port ";
        std::string log;
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < limit) {
            pollfd wait{.fd = errors_, .events = POLLIN};
            if (::poll(&wait, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t got = ::read(errors_, buffer, sizeof buffer);
            if (got <= 0) break;
            log.append(buffer, static_cast<std::size_t>(got));
            const std::size_t at = log.find(said);
            if (at != std::string::npos && log.find('\n', at) != std::string::npos) {
                return std::stoi(log.substr(at + said.size()));
            }
        }
        throw std::runtime_error("the server did not start: " + log);
    }

    pid_t process_ = 0;
    int errors_ = -1;
    int port_ = 0;
};

TEST(ServerProgram, KeepsEveryAcknowledgedSaveThroughAKillAndStopsWhenAsked) {
    TempFolder folder;
    Account player;
    std::vector<std::string> acknowledged;
    {
        ServerProgram program(folder.path());
        player = ServerClient(program.port()).signUp("Survivor", "correct horse");
        ASSERT_FALSE(player.token.empty());
        std::atomic<int> count = 0;
        std::atomic<bool> done = false;
        std::thread saving([&] {
            ServerClient game(program.port());
            for (int batch = 0; batch < 10'000; ++batch) {
                const std::string key = fmt::format("key{}", batch);
                const auto answer = game.save(player.token, {{key, "kept"}});
                if (!answer) break;
                // Only keys whose save was answered with 200 are owed after the kill. One that was
                // stored but not acknowledged is not checked either way.
                if (answer->status == 200) acknowledged.push_back(key);
                ++count;
            }
            done = true;
        });
        while (count < 30 && !done) std::this_thread::sleep_for(1ms);
        // The kill comes while the other thread is still saving. Its next request then gets no
        // answer, which ends its loop; only after the join may the list be read here.
        program.signal(SIGKILL);
        saving.join();
        EXPECT_TRUE(WIFSIGNALED(program.end()));
    }
    ASSERT_GE(acknowledged.size(), 30u);

    ServerProgram again(folder.path());
    // The token dates from before the kill, so the account and its sign-in must have survived
    // along with the keys.
    const auto kept = ServerClient(again.port()).keysOf(player.token);
    for (const std::string& key : acknowledged) EXPECT_TRUE(kept.contains(key)) << key;

    const auto asked = std::chrono::steady_clock::now();
    again.signal(SIGTERM);
    const int status = again.end();
    // A normal exit with 0 shows that the server handled SIGTERM; dying from the signal would fail
    // WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s);
}

/// The first line of the answer to `GET /version` on IPv6 loopback.
std::string versionOverIPv6(int port) {
    const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_port = htons(static_cast<uint16_t>(port))};
    address.sin6_addr = in6addr_loopback;
    std::string answer;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET /version HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[4096];
        // Reads until the server closes the connection. If connecting failed, the answer stays
        // empty and so does the result.
        for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(socket);
    return answer.substr(0, answer.find("\r\n"));
}

TEST(ServerProgram, ListensOnIPv4AndIPv6) {
    TempFolder folder;
    ServerProgram program(folder.path());
    EXPECT_EQ(ServerClient(program.port()).http().Get("/version")->status, 200);
    EXPECT_EQ(versionOverIPv6(program.port()), "HTTP/1.1 200 OK");
    program.signal(SIGTERM);
    program.end();
}

TEST(Server, SpeaksOnlyHttpsWhenGivenACertificate) {
    TempFolder folder;
    writeTestCertificate(folder.path() / "server.pem", folder.path() / "server.key");
    Log log{LogLevel::Silent};
    server::Server server(log, {.folder = folder.path(),
                                .certificate = folder.path() / "server.pem",
                                .privateKey = folder.path() / "server.key",
                                .version = "1.4.0",
                                .cheapPasswords = true});
    const int port = server.start();

    httplib::SSLClient secure("127.0.0.1", port);
    // The test certificate acts as its own authority here, so verification can succeed without the
    // system's certificates.
    secure.set_ca_cert_path((folder.path() / "server.pem").c_str());
    secure.enable_server_certificate_verification(true);
    const auto answer = secure.Get("/version");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "1.4.0\n");

    httplib::Client plain("127.0.0.1", port);
    plain.set_read_timeout(2s);
    const auto refused = plain.Get("/version");
    // No answer and an answer other than 200 both count as a refusal; the read timeout bounds the
    // wait if the server stays silent.
    EXPECT_FALSE(refused && refused->status == 200);
}

}  // namespace
}  // namespace cs
