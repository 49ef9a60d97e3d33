#include <chrono>
#include <thread>

#include <httplib.h>
#include <sys/stat.h>

#include "platform/services/cloud_storage.h"
#include "platform/services/credentials.h"
#include "platform/services/http_client.h"
#include "platform/services/identity.h"
#include "platform/services/player_accounts.h"
#include "platform/services/service_errors.h"
#include "platform/services/web_address.h"
#include "support/online_game.h"
#include "support/probe.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

TEST(WebAddress, TakesHttpAndHttpsApartAndKnowsLoopback) {
    const struct {
        const char* address;
        bool valid, loopback, keepsSecrets;
        int port;
    } cases[] = {{"http://127.0.0.1:7600", true, true, true, 7600},
                 {"http://127.4.5.6/x?y=1", true, true, true, 80},
                 {"http://localhost:80", true, true, true, 80},
                 {"http://[::1]:9000/", true, true, true, 9000},
                 {"http://example.org", true, false, false, 80},
                 {"https://example.org", true, false, true, 443},
                 {"http://127.0.0.1.example.org", true, false, false, 80},
                 {"http://128.0.0.1", true, false, false, 80},
                 {"ftp://example.org", false, false, false, 0},
                 {"http://user:pass@example.org", false, false, false, 0},
                 {"http://example.org:99999", false, false, false, 0},
                 {"javascript:alert(1)", false, false, false, 0}};
    for (const auto& test : cases) {
        const auto parsed = WebAddress::parse(test.address);
        ASSERT_EQ(parsed.has_value(), test.valid) << test.address;
        if (!parsed) continue;
        EXPECT_EQ(parsed->loopback(), test.loopback) << test.address;
        EXPECT_EQ(parsed->keepsSecrets(), test.keepsSecrets) << test.address;
        EXPECT_EQ(parsed->port, test.port) << test.address;
    }
    EXPECT_EQ(percentEncoded("a b/ä"), "a%20b%2F%C3%A4");
}

/// A game that plays frames while a request is under way, and measures the longest one.
struct Waiting : TestGame {
    using TestGame::TestGame;

    double longestFrame = 0;  // s

    HttpResponse send(HttpRequest request, double realSeconds = 10) {
        std::optional<HttpResponse> response;
        engine().services().http().send(std::move(request), [&](HttpResponse r) { response = std::move(r); });
        const auto end = Clock::now() + std::chrono::duration<double>(realSeconds);
        while (!response && Clock::now() < end) {
            const auto start = Clock::now();
            playFrames(1);
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return response.value_or(HttpResponse{.failure = "never completed"});
    }
};

TEST(HttpClient, AServerThatIsDownSlowOrGarrulousCostsNoFrame) {
    httplib::Server slow;
    slow.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        response.set_content("late", "text/plain");
    });
    slow.Get("/long", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(5000, 'x'), "text/plain");
    });
    const int port = slow.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { slow.listen_after_bind(); });
    while (!slow.is_running()) std::this_thread::yield();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);

    Waiting game(
        {.online = {.limits = {.connect = 0.3, .eachRead = 0.2, .whole = 1, .largestAnswer = 1000}}});
    EXPECT_THAT(game.send({.url = origin + "/slow"}).failure, HasSubstr("Read"));
    EXPECT_EQ(game.send({.url = origin + "/long"}).failure, "the answer is too long");
    slow.stop();
    serving.join();
    EXPECT_FALSE(game.send({.url = origin + "/slow"}).answered()) << "nobody listens there now";
    EXPECT_LT(game.longestFrame, 0.05);
}

TEST(HttpClient, SendsCredentialsOverPlainHttpOnlyWithinTheMachine) {
    TestGame game;
    const HttpClient& http = game.engine().services().http();
    for (const HttpRequest& request :
         {HttpRequest{.url = "http://example.org/v1/me", .bearer = "t"},
          HttpRequest{.method = "POST", .url = "http://10.0.0.1/v1/guest", .secret = true}}) {
        EXPECT_EQ(http.exchange(request).failure,
                  "credentials go to " + WebAddress::parse(request.url)->host + " only over https");
    }
}

TEST(Services, FailAsRequestsWithNoServerAndRefuseGuestsTheCloud) {
    FakeServer server;
    MemoryCredentials credentials;
    TestGame offline;
    TestGame online({.online = {.server = server.address(), .credentials = &credentials}});

    std::vector<std::string> failures;
    const auto attempt = [&](TestGame& game, std::function<Task<void>(Services&)> call) {
        const std::size_t before = failures.size();
        Probe* probe = nullptr;
        game.build([&](Scene& scene) { probe = &scene.create("probe").add<Probe>(); });
        probe->launch([](Services& services, std::function<Task<void>(Services&)> call,
                         std::vector<std::string>& failures) -> Task<void> {
            try {
                co_await call(services);
                failures.emplace_back("none");
            } catch (const AuthenticationError& error) {
                failures.push_back(std::string("authentication: ") + error.what());
            } catch (const RequestFailedError& error) {
                failures.push_back(std::string("request: ") + error.what());
            }
        }(game.engine().services(), std::move(call), failures));
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (failures.size() == before && Clock::now() < end) game.playFrames(1);
    };

    attempt(offline, [](Services& services) { return services.identity().signInAnonymously(); });
    attempt(online, [](Services& services) -> Task<void> { co_await services.cloud().loadAll(); });
    attempt(online, [](Services& services) { return services.identity().signInAnonymously(); });
    attempt(online, [](Services& services) -> Task<void> { co_await services.cloud().loadAll(); });
    attempt(online, [](Services& services) { return services.identity().signInWithAccessToken("forged"); });
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "request: no server is set", "authentication: nobody is signed in", "none",
                            "authentication: the server answered 403: guests have no cloud",
                            "authentication: the server answered 401: unknown token"}));
}

TEST(PlayerAccounts, TakesNoCodeThatItDidNotAskFor) {
    FakeServer server;
    MemoryCredentials credentials;
    Browser browser;
    OnlineGame game(server, credentials, browser);
    game.press("account");
    game.press("sign-in");
    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string& page = browser.opened[0];
    EXPECT_THAT(page, HasSubstr("code_challenge_method=S256"));
    EXPECT_THAT(page, HasSubstr("redirect_uri=http%3A%2F%2F127.0.0.1%3A"));

    const std::string redirect = game.engine().services().accounts().redirectAddress();
    const std::size_t path = redirect.find("/done");
    httplib::Client toGame(redirect.substr(0, path));
    EXPECT_EQ(toGame.Get("/done?code=stolen&state=guessed")->status, 400);
    game.play(0.5);
    EXPECT_EQ(server.count("POST /v1/token"), 0);
    EXPECT_TRUE(game.engine().services().accounts().accessToken().empty());
}

TEST(SealedFileCredentials, KeepSecretsSealedAndForTheOwnerAlone) {
    const TempFolder folder;
    Log log(LogLevel::Silent);
    SealedFileCredentials(log, folder.path()).put("AccessTokenG", "token-of-the-player");
    SealedFileCredentials again(log, folder.path());
    EXPECT_EQ(again.get("AccessTokenG"), "token-of-the-player");
    EXPECT_EQ(folder.read("credentials.sealed").find("token-of-the-player"), std::string::npos);
    for (const char* file : {"credentials.sealed", "credentials.key"}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder.path() / file).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600) << file;
    }
    again.erase("AccessTokenG");
    EXPECT_FALSE(SealedFileCredentials(log, folder.path()).has("AccessTokenG"));

    folder.write("credentials.sealed", "damaged");
    EXPECT_FALSE(SealedFileCredentials(log, folder.path()).has("AccessTokenG"))
        << "a damaged file is forgotten";
}

}  // namespace
}  // namespace cs
