#include "server/accounts.h"

#include <optional>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "platform/services/web_address.h"
#include "server/crypto.h"
#include "server/pages.h"
#include "server/signin_link.h"
#include "server_fixture.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string signInLink(const std::string& redirect, const std::string& extra = "",
                       const std::string& method = "S256") {
    return "/signin?redirect_uri=" + redirect + "&state=s&code_challenge=" + testChallenge +
           "&code_challenge_method=" + method + extra;
}

TEST_F(ServerTest, SignsUpInTheBrowserAndRestoresTheBackupOnAnotherMachine) {
    const auto page = client.http().Get(signInLink(testRedirect, "&mode=signup"));
    ASSERT_EQ(page->status, 200);
    EXPECT_THAT(page->body, HasSubstr(R"(name="password_again")"));

    const Account first = client.signUp("  Drifter  ", "correct horse");
    ASSERT_FALSE(first.token.empty());
    EXPECT_EQ(first.name, "Drifter");
    EXPECT_EQ(json::parse(client.me(first.token)->body),
              (json{{"player", first.player}, {"name", "Drifter"}}));

    const json backup{{"cash", "12500"}, {"tovik", "Ночной гонщик"}, {"ach_pro", "=0"}};
    EXPECT_EQ(client.save(first.token, backup)->status, 200);
    EXPECT_EQ(client.save(first.token, {{"MMR", "640"}})->status, 200);

    ServerClient otherMachine(port);
    const Account second = otherMachine.signIn("drifter", "correct horse");
    EXPECT_EQ(second.player, first.player);
    EXPECT_NE(second.token, first.token);
    json everything = backup;
    everything["MMR"] = "640";
    EXPECT_EQ(otherMachine.keysOf(second.token), everything);

    EXPECT_EQ(otherMachine.erase(second.token, "MMR")->status, 200);
    EXPECT_EQ(client.keysOf(first.token), backup);

    EXPECT_EQ(client.http().Post("/v1/signout", ServerClient::bearer(first.token), "", "text/plain")->status,
              200);
    EXPECT_EQ(client.me(first.token)->status, 401);
    EXPECT_EQ(otherMachine.me(second.token)->status, 200);
}

TEST_F(ServerTest, TradesACodeOnceWithinAMinuteForItsVerifierAndRedirect) {
    const struct {
        const char* what;
        std::chrono::seconds wait;
        std::string verifier, redirect;
        int status;
    } cases[] = {
        {"the right one", 59s, testVerifier, testRedirect, 200},
        {"too late", 60s, testVerifier, testRedirect, 400},
        {"another verifier", 0s, "another-verifier-that-does-not-match-at-all-98765", testRedirect, 400},
        {"a verifier too short", 0s, "short", testRedirect, 400},
        {"another port", 0s, testVerifier, "http://127.0.0.1:45679/done", 400},
    };
    client.signUp("Trader", "correct horse");
    for (const auto& attempt : cases) {
        const std::string code = ServerClient::codeFrom(client.submit("Trader", "correct horse", false));
        ASSERT_FALSE(code.empty()) << attempt.what;
        later(attempt.wait);
        EXPECT_EQ(client.trade(code, attempt.verifier, attempt.redirect)->status, attempt.status)
            << attempt.what;
        // Right or wrong, a code is spent by its first try.
        EXPECT_EQ(client.trade(code)->status, 400) << attempt.what;
    }
    EXPECT_EQ(client.trade("never-issued")->status, 400);
    EXPECT_EQ(client.http().Post("/v1/token", "{\"code\": 1}", "application/json")->status, 400);
}

TEST_F(ServerTest, SignInPageTakesOnlyLinksBackToThisMachine) {
    const struct {
        std::string redirect;
        int status;
    } cases[] = {
        {"http://127.0.0.1:5000/done", 200},
        {"http://localhost:5000/", 200},
        {"http://[::1]:5000/back?from=signin", 200},
        {"https://127.0.0.1:5000/done", 400},
        {"http://127.0.0.1/done", 400},
        {"http://127.0.0.1:0/done", 400},
        {"http://127.0.0.1:70000/done", 400},
        {"http://example.com:5000/done", 400},
        {"http://127.0.0.1.example.com:5000/done", 400},
        {"http://127.0.0.1:5000@example.com/done", 400},
        {"http://127.0.0.1:5000\\@example.com/", 400},
        {"http://example.com/?to=http://127.0.0.1:5000/", 400},
        {"http://127.0.0.1:5000/done#fragment", 400},
        {"javascript:alert(1)", 400},
        {"", 400},
    };
    for (const auto& link : cases) {
        const auto page = client.http().Get(signInLink(percentEncoded(link.redirect)));
        EXPECT_EQ(page->status, link.status) << link.redirect;
        EXPECT_EQ(page->body.find("<form") != std::string::npos, link.status == 200) << link.redirect;
    }
    const std::string good = percentEncoded(testRedirect);
    EXPECT_EQ(client.http().Get(signInLink(good, "", "plain"))->status, 400);
    EXPECT_EQ(
        client.http()
            .Get("/signin?redirect_uri=" + good + "&state=s&code_challenge=short&code_challenge_method=S256")
            ->status,
        400);
    EXPECT_EQ(client.http()
                  .Get("/signin?redirect_uri=" + good + "&code_challenge=" + testChallenge +
                       "&code_challenge_method=S256")
                  ->status,
              400);

    // The form is held to the same rules as the link that showed it.
    client.signUp("Homebody", "correct horse");
    const auto away =
        client.http().Post("/signin", httplib::Params{{"redirect_uri", "http://example.com:80/"},
                                                      {"state", "s"},
                                                      {"code_challenge", testChallenge},
                                                      {"code_challenge_method", "S256"},
                                                      {"name", "Homebody"},
                                                      {"password", "correct horse"}});
    EXPECT_EQ(away->status, 400);
    EXPECT_FALSE(away->has_header("Location"));

    // The state goes back as it came, whatever it holds. (The client library decodes the address that it is
    // sent.)
    EXPECT_EQ(server::redirectWith("http://[::1]:80/done?from=game", "C0de", "a/b&c=d"),
              "http://[::1]:80/done?from=game&code=C0de&state=a%2Fb%26c%3Dd");
}

TEST_F(ServerTest, SignUpNeedsAFreeNameAndAPasswordToldTwice) {
    client.signUp("Taken", "correct horse");
    const struct {
        std::string name, password, again;
        std::string says;
    } cases[] = {
        {"taken", "correct horse", "correct horse", "That name is taken"},
        {"ab", "correct horse", "correct horse", "A name has 3 to 24 characters"},
        {std::string(25, 'n'), "correct horse", "correct horse", "A name has 3 to 24 characters"},
        {"Zero\u200bWidth", "correct horse", "correct horse", "invisible"},
        {"Newcomer", "p4ss", "p4ss", "8 to 256 characters"},
        {"Newcomer", "correct horse", "correct horsE", "passwords differ"},
    };
    for (const auto& form : cases) {
        httplib::Params fields{{"redirect_uri", testRedirect},
                               {"state", "s"},
                               {"code_challenge", testChallenge},
                               {"code_challenge_method", "S256"},
                               {"mode", "signup"},
                               {"name", form.name},
                               {"password", form.password},
                               {"password_again", form.again}};
        const auto page = client.http().Post("/signin", fields);
        EXPECT_EQ(page->status, 400) << form.name;
        EXPECT_THAT(page->body, HasSubstr(form.says)) << form.name;
        EXPECT_THAT(page->body, testing::Not(HasSubstr(form.password))) << "a password never comes back";
    }
    EXPECT_FALSE(client.signUp("Сорокин", "пароль из слов").token.empty());
}

TEST_F(ServerTest, SlowsDownGuessingAtOneNameAndFromOneAddress) {
    client.signUp("Target", "correct horse");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(client.submit("Target", "guess", false)->status, 401);
    const auto waiting = client.submit("Target", "correct horse", false);
    EXPECT_EQ(waiting->status, 429);
    EXPECT_THAT(waiting->body, HasSubstr("Wait 1 s"));
    later(1s);
    EXPECT_FALSE(ServerClient::codeFrom(client.submit("Target", "correct horse", false)).empty());

    // One address guessing at many names.
    for (int name = 0; name < 20; ++name) client.submit(fmt::format("Someone{}", name), "guess", false);
    EXPECT_EQ(client.submit("Target", "correct horse", false)->status, 429);
    later(1h);
    EXPECT_EQ(client.submit("Target", "correct horse", false)->status, 303);
}

TEST_F(ServerTest, GuessesSentAllAtOnceAreSlowedDownAsMuch) {
    client.signUp("Target", "correct horse");
    std::vector<std::thread> guessers;
    guessers.reserve(30);
    std::atomic<int> checked = 0;
    for (int guess = 0; guess < 30; ++guess) {
        guessers.emplace_back([&] {
            ServerClient own(port);
            if (own.submit("Target", "guess", false)->status == 401) ++checked;
        });
    }
    for (std::thread& guesser : guessers) guesser.join();
    EXPECT_EQ(checked, 5) << "tries beyond the free ones have to wait";
}

TEST_F(ServerTest, RefusesMissingWrongAndExpiredTokens) {
    const Account player = client.signUp("Holder", "correct horse");
    const httplib::Headers refused[] = {{},
                                        {{"Authorization", "Bearer nonsense"}},
                                        {{"Authorization", "Basic " + player.token}},
                                        {{"Authorization", "Bearer " + player.token + "x"}},
                                        {{"Authorization", "Bearer " + std::string(300, 'a')}}};
    for (const httplib::Headers& headers : refused) {
        EXPECT_EQ(client.http().Get("/v1/me", headers)->status, 401);
        EXPECT_EQ(client.http().Get("/v1/cloud", headers)->status, 401);
        EXPECT_EQ(
            client.http().Put("/v1/cloud", headers, R"({"keys": {"cash": "1"}})", "application/json")->status,
            401);
        EXPECT_EQ(client.http().Delete("/v1/cloud/cash", headers)->status, 401);
        EXPECT_EQ(client.http().Post("/v1/signout", headers, "", "text/plain")->status, 401);
    }

    later(std::chrono::days(30) - 1s);
    EXPECT_EQ(client.me(player.token)->status, 200);
    later(1s);
    EXPECT_EQ(client.me(player.token)->status, 401);
    EXPECT_EQ(client.load(player.token)->status, 401);
    EXPECT_FALSE(client.signIn("Holder", "correct horse").token.empty()) << "the account outlives its tokens";
}

TEST_F(ServerTest, GuestsHaveAnIdentityButNoCloud) {
    const Account guest = client.guest();
    ASSERT_FALSE(guest.token.empty());
    EXPECT_THAT(guest.name, testing::MatchesRegex("Guest-[0-9]{4}"));
    EXPECT_NE(client.guest().player, guest.player);
    EXPECT_EQ(client.me(guest.token)->status, 200);

    EXPECT_EQ(client.load(guest.token)->status, 403);
    EXPECT_EQ(client.save(guest.token, {{"cash", "999999"}})->status, 403);
    EXPECT_EQ(client.erase(guest.token, "cash")->status, 403);
    EXPECT_EQ(client.signIn(guest.name, "").token, "") << "a guest has no password to sign in with";
}

TEST(Accounts, FindsANameTakenWithoutHashingThePassword) {
    // Hashes are what a sign-up costs, and only a few run at once.
    server::prepareCrypto();
    TempFolder folder;
    server::Storage storage(folder.path() / "server.db");
    server::Accounts accounts(storage, std::chrono::system_clock::now, server::PasswordWork::interactive());
    const auto first = std::chrono::steady_clock::now();
    ASSERT_TRUE(std::holds_alternative<server::Identity>(accounts.signUp("Taken", "correct horse")));
    const auto oneHash = std::chrono::steady_clock::now() - first;

    const auto again = std::chrono::steady_clock::now();
    for (int taken = 0; taken < 10; ++taken) {
        const auto refused = accounts.signUp("TAKEN", "another horse");
        ASSERT_TRUE(std::holds_alternative<server::Mistake>(refused));
        EXPECT_EQ(std::get<server::Mistake>(refused), server::Mistake::NameTaken);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - again, oneHash);
}

TEST(Accounts, LetGuestsGoWithTheirLastToken) {
    server::prepareCrypto();
    TempFolder folder;
    std::int64_t now = 1'800'000'000;
    const server::WallClock clock = [&] { return server::Time(std::chrono::seconds(now)); };
    std::optional<server::Storage> storage(std::in_place, folder.path() / "server.db");
    const auto players = [&] {
        std::set<std::string> ids;
        storage->read([&](Database& database) {
            for (const Database::Row& row : database.run("SELECT id FROM players"))
                ids.insert(std::get<std::string>(row[0]));
        });
        return ids;
    };
    std::optional<server::Accounts> accounts(std::in_place, *storage, clock, server::PasswordWork::least());

    const server::Grant expired = accounts->addGuest();
    now += std::chrono::seconds(std::chrono::days(20)).count();
    const server::Grant kept = accounts->addGuest();
    const server::Grant signedOut = accounts->addGuest();
    accounts->revoke(signedOut.token);
    const server::Identity account = std::get<server::Identity>(accounts->signUp("Keeper", "correct horse"));
    now += std::chrono::seconds(std::chrono::days(10)).count();
    accounts->grantTo(account);
    EXPECT_EQ(players(), (std::set{kept.holder.player, account.player}));
    EXPECT_EQ(accounts->holderOf(kept.token)->player, kept.holder.player);

    // A guest left behind by an older server goes when the server starts.
    storage->write([](Database& database) {
        database.run("INSERT INTO players (id, name) VALUES ('left-behind', 'Guest-0001')");
    });
    accounts.emplace(*storage, clock, server::PasswordWork::least());
    EXPECT_EQ(players(), (std::set{kept.holder.player, account.player}));
}

TEST(ServerLimits, MakeOnlySoManyGuestsAndAccountsForOneAddressInAnHour) {
    TempFolder folder;
    std::atomic<std::int64_t> now{1'800'000'000};
    Log log{LogLevel::Silent};
    server::Server server(log, {.folder = folder.path(), .cheapPasswords = true, .now = [&] {
                                    return std::chrono::system_clock::time_point(std::chrono::seconds(now));
                                }});
    ServerClient client(server.start());

    for (int guest = 0; guest < 30; ++guest) ASSERT_FALSE(client.guest().token.empty()) << guest;
    const auto refused = client.http().Post("/v1/guest");
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "120");
    EXPECT_THAT(nlohmann::json::parse(refused->body)["error"].get<std::string>(),
                HasSubstr("try again in 120 s"));
    now += 120;
    EXPECT_FALSE(client.guest().token.empty());

    // Accounts made count, and so do tries at a name that is taken; a form filled in wrong does not.
    for (int account = 0; account < 5; ++account)
        ASSERT_FALSE(client.signUp(fmt::format("Racer{}", account), "correct horse").token.empty())
            << account;
    for (int taken = 0; taken < 5; ++taken) {
        EXPECT_EQ(client.submit("Short", "p4ss", true)->status, 400);
        EXPECT_EQ(client.submit("racer0", "correct horse", true)->status, 400) << taken;
    }
    const auto page = client.submit("OneTooMany", "correct horse", true);
    EXPECT_EQ(page->status, 429);
    EXPECT_THAT(page->body, HasSubstr("Too many tries. Wait 360 s"));
    EXPECT_FALSE(client.signIn("Racer1", "correct horse").token.empty()) << "signing in is not signing up";
    now += 360;
    EXPECT_FALSE(client.signUp("OneMore", "correct horse").token.empty());
}

}  // namespace
}  // namespace cs
