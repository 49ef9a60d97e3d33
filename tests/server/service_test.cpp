/*
 * Talks to a running server over loopback and checks how it answers good, odd and broken HTTP.
 * Requests whose exact bytes matter go through a RawConnection, and ordinary ones through the
 * client's HTTP library. The fixture's clock is never moved here, yet a stalled request still
 * times out, so that deadline runs on real time. The last test does without the fixture and builds
 * servers of its own, most of which must not start.
 */
#include <gmock/gmock.h>

#include "server_fixture.h"
#include "support/raw_connection.h"

namespace cs {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(ServerTest, TurnsAwayMalformedAndSlowRequestsAndCarriesOn) {
    // Where two readers could disagree on the end of a line or a body, they would see different
    // requests in the same bytes. So lone LFs, folded fields and lengths that differ are refused
    // rather than guessed at. Blank lines before a request leave no such doubt and are skipped.
    const struct {
        const char* what;
        std::string request;
        std::string status;
    } cases[] = {
        {"noise", "\x16\x03\x01 not http at all\r\n\r\n", "HTTP/1.1 400"},
        {"a lone LF, which ends a line for some readers and not for others",
         "GET /version HTTP/1.1\nHost: x\r\n\r\n", "HTTP/1.1 400"},
        {"lone LFs alone, at once", "GET /version HTTP/1.1\nHost: x\n\n", "HTTP/1.1 400"},
        {"a head ended by a lone LF", "GET /version HTTP/1.1\r\nHost: x\r\n\n", "HTTP/1.1 400"},
        {"a folded field", "GET /version HTTP/1.1\r\nHost: x\r\n folded\r\n\r\n", "HTTP/1.1 400"},
        {"a space before the colon", "GET /version HTTP/1.1\r\nHost : x\r\n\r\n", "HTTP/1.1 400"},
        {"two lengths that differ",
         "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 20\r\n\r\n{}",
         "HTTP/1.1 400"},
        {"a length that is no number", "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: +2\r\n\r\n{}",
         "HTTP/1.1 400"},
        {"an address too long", "GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 431"},
        {"a header too long", "GET /version HTTP/1.1\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n",
         "HTTP/1.1 431"},
        {"a body that claims too much",
         "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n{", "HTTP/1.1 413"},
        {"a body in chunks, whose length nobody knows yet",
         "PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         "HTTP/1.1 411"},
        {"an expectation that nobody meets", "GET /version HTTP/1.1\r\nHost: x\r\nExpect: magic\r\n\r\n",
         "HTTP/1.1 417"},
        {"no such request", "GET /admin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404"},
        {"a packed body, which could unpack far beyond the limit",
         "POST /v1/token HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd",
         "HTTP/1.1 415"},
        {"blank lines before a request", "\r\n\r\nGET /version HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const auto& request : cases) {
        // A new connection for each case, so that what one request leaves behind, or a close after
        // it, cannot touch the next.
        RawConnection connection(port);
        connection.send(request.request);
        EXPECT_THAT(connection.answer(), StartsWith(request.status)) << request.what;
    }

    // Half a request, and then nothing: turned away once the server has waited long enough, while others are
    // served.
    RawConnection stalled(port);
    // Promises 50 bytes of body and sends 8, so the server is left waiting for 42 that never come.
    stalled.send("PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nContent-Length: 50\r\n\r\n{\"keys\":");
    const auto start = std::chrono::steady_clock::now();
    // Asked while the other request still hangs, to show that it does not hold up the rest.
    EXPECT_EQ(client.http().Get("/version")->body, "1.4.0\n");
    EXPECT_THAT(stalled.answer(4s, false), StartsWith("HTTP/1.1 408"));
    EXPECT_TRUE(stalled.closed);
    // The fixture sets the deadline to 1 s, so this leaves two to spare.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(client.http().Get("/version")->status, 200);
}

TEST_F(ServerTest, AnswersAndClosesAtOnceWhatTheServiceBehindCannotRead) {
    // A line of the head, its CR LF included, may have 8 KiB.
    const auto withField = [](std::size_t line) {
        // Takes off 5 for what is not filler: "X: " is 3 bytes and the CR LF 2. A line of 8192
        // thus has 8187 letters.
        return "GET /version HTTP/1.1\r\nHost: x\r\nX: " + std::string(line - 5, 'a') + "\r\n\r\n";
    };
    const auto withAddress = [](std::size_t line) {
        // Here 16 bytes are fixed: "GET /" is 5, " HTTP/1.1" is 9 and the CR LF 2, which leaves
        // 8176 letters for a line of 8192.
        return "GET /" + std::string(line - 16, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    };
    // The longest address gets a 404, which shows that it was read and looked up; one byte more
    // and it is refused for its length.
    const struct {
        const char* what;
        std::string request;
        std::string status;
    } cases[] = {
        {"a method in small letters", "get /version HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
        {"a method that nobody knows", "FETCH /version HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
        {"the longest field", withField(8192), "HTTP/1.1 200"},
        {"a field a byte longer", withField(8193), "HTTP/1.1 431"},
        {"the longest address", withAddress(8192), "HTTP/1.1 404"},
        {"an address a byte longer", withAddress(8193), "HTTP/1.1 414"},
    };
    for (const auto& request : cases) {
        RawConnection connection(port);
        connection.send(request.request);
        // 900 ms is less than the fixture's deadline of 1 s, so neither the answer nor the close
        // can come from the deadline running out.
        EXPECT_THAT(connection.answer(900ms, false), StartsWith(request.status)) << request.what;
        EXPECT_TRUE(connection.closed) << request.what;
    }
}

TEST_F(ServerTest, AnswersAClientThatAsksBeforeItSendsTheBody) {
    const Account player = client.signUp("Careful", "correct horse");
    const std::string body = R"({"keys": {"cash": "10"}})";
    RawConnection connection(port);
    // Only the head goes out here. The body is kept back until the server says to continue, and a
    // server that waited for it first would leave both sides waiting.
    connection.send(
        fmt::format("PUT /v1/cloud HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                    "Expect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                    player.token, body.size()));
    EXPECT_THAT(connection.answer(), StartsWith("HTTP/1.1 100 Continue\r\n\r\n"));
    connection.send(body);
    EXPECT_THAT(connection.answer(), StartsWith("HTTP/1.1 200"));
    // Reading the value back shows that the body sent after the interim answer was the one stored.
    EXPECT_EQ(client.keysOf(player.token), (json{{"cash", "10"}}));
}

TEST_F(ServerTest, AnnouncesTheVersionAndServesItsPages) {
    EXPECT_EQ(client.http().Get("/version")->body, "1.4.0\n");
    // The file takes the place of the version in the options without a restart. Only its first
    // line counts, without the spaces around it, so the notes below are not announced.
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
    // German has the highest weight but is not what comes back; between the other two, English
    // wins with 0.5 over 0.4, so the order of preference is kept.
    EXPECT_THAT(client.http().Get("/privacy", {{"Accept-Language", "de,en;q=0.5,ru;q=0.4"}})->body,
                HasSubstr("<h1>Privacy</h1>"));
    // A language in the address beats the one in the header.
    EXPECT_THAT(client.http().Get("/terms?lang=ru", {{"Accept-Language", "en"}})->body,
                HasSubstr("<h1>Условия использования</h1>"));

    const auto missing = client.http().Get("/nowhere");
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(json::parse(missing->body)["error"], "there is no such request");
}

TEST_F(ServerTest, AnswersWholeWhateverPartsAreAskedFor) {
    // Each range would be another copy of the answer in memory.
    const std::string whole = client.http().Get("/terms")->body;
    // The first asks for a single byte, the second for the whole page four times over. HTTP lets a
    // server ignore ranges and answer 200 with everything.
    for (const char* ranges : {"bytes=0-0", "bytes=0-,0-,0-,0-"}) {
        const auto answer = client.http().Get("/terms", {{"Range", ranges}, {"If-Range", "\"x\""}});
        EXPECT_EQ(answer->status, 200) << ranges;
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both pages on a failure.
        EXPECT_TRUE(answer->body == whole) << ranges;
    }
}

TEST(Server, RefusesToStartWithoutItsFilesOrPort) {
    Log log{LogLevel::Silent};
    TempFolder folder;
    server::Server first(log, {.folder = folder.path(), .cheapPasswords = true});
    // `first` lives to the end of the test, so its port is still taken when the first case below
    // asks for it.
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
        // Stands outside EXPECT_THROW: building a server from unusable options must succeed, and
        // only start may throw.
        server::Server server(log, options);
        EXPECT_THROW(server.start(), std::exception) << options.certificate << " " << options.folder;
    }
}

}  // namespace
}  // namespace cs
