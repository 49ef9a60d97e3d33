/*
 * Drives a running server through a client and pins down the rules of cloud saves: accounts stay
 * apart, a batch is taken or refused whole, and the bounds hold exactly at their edge. The tests
 * sign up accounts, save with the tokens they get back, and read the keys again, since a status
 * alone does not show what was stored. The last test repeats a refusal while many threads save at
 * once.
 */
#include <thread>

#include <gmock/gmock.h>

#include "server_fixture.h"

namespace cs {
namespace {

using json = nlohmann::json;
using testing::IsEmpty;

json batchOf(int count, const std::string& prefix = "key") {
    json keys = json::object();
    for (int i = 0; i < count; ++i) keys[fmt::format("{}{}", prefix, i)] = fmt::format("value {}", i);
    return keys;
}

TEST_F(ServerTest, KeepsTwoPlayersApart) {
    const Account one = client.signUp("PlayerOne", "correct horse");
    const Account two = client.signUp("PlayerTwo", "correct horse");
    client.save(one.token, {{"cash", "100"}, {"tovik", "One"}});
    client.save(two.token, {{"cash", "200"}});

    EXPECT_EQ(client.keysOf(one.token), (json{{"cash", "100"}, {"tovik", "One"}}));
    EXPECT_EQ(client.keysOf(two.token), (json{{"cash", "200"}}));
    client.erase(two.token, "cash");
    // The second player never had this key; erasing it must not reach the first player's key of
    // the same name.
    client.erase(two.token, "tovik");
    EXPECT_EQ(client.keysOf(two.token), json::object());
    EXPECT_EQ(client.keysOf(one.token), (json{{"cash", "100"}, {"tovik", "One"}}));
}

TEST_F(ServerTest, TakesBatchesUpToTheirBounds) {
    const Account player = client.signUp("Collector", "correct horse");
    // Nine keys, the 64-byte key and the quoted one make eleven; erasing key8 brings the batch to
    // exactly ten.
    json largest = batchOf(9);
    std::string longest(4000, 'x');
    // This letter takes two bytes in UTF-8: 4000 + 48 * 2 = 4096 bytes, though only 4048
    // characters.
    for (int letter = 0; letter < 48; ++letter) longest += "ё";
    ASSERT_EQ(longest.size(), 4096u);
    largest[std::string(64, 'k')] = longest;
    largest["quoted \"and\" \\slashed/ ?&= key"] = "\"\n\t\u0001";
    largest.erase("key8");
    ASSERT_EQ(largest.size(), 10u);
    EXPECT_EQ(client.save(player.token, largest)->status, 200);
    EXPECT_EQ(client.keysOf(player.token), largest);
    EXPECT_EQ(client.erase(player.token, "quoted \"and\" \\slashed/ ?&= key")->status, 200);
    EXPECT_EQ(client.keysOf(player.token).size(), 9u);
}

TEST_F(ServerTest, RefusesABatchOutOfBoundsWhole) {
    const Account player = client.signUp("Hoarder", "correct horse");
    // A server that kept the valid part of a batch would store this key, so one empty listing
    // after the loop clears all the cases. It counts towards the batch too: batchOf(10) becomes
    // eleven keys.
    const auto withGoodKey = [](json keys) {
        keys["good"] = "kept only if the whole batch is";
        return json{{"keys", keys}}.dump();
    };
    // Bodies are raw text because some cannot come from the JSON library: dump() throws on broken
    // UTF-8, and one text is cut off midway.
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"eleven keys", withGoodKey(batchOf(10)), 413},
        {"a long key", withGoodKey({{std::string(65, 'k'), "1"}}), 413},
        {"a long value", withGoodKey({{"long", std::string(4097, 'v')}}), 413},
        {"an empty key", withGoodKey({{"", "1"}}), 400},
        {"a key that is not printable", withGoodKey({{"line\nbreak", "1"}}), 400},
        {"a key beyond ASCII", withGoodKey({{"ключ", "1"}}), 400},
        {"a number", withGoodKey({{"cash", 100}}), 400},
        {"no text at all", withGoodKey({{"cash", nullptr}}), 400},
        {"broken UTF-8", R"({"keys": {"good": "1", "bad": ")" + std::string("\xff\xfe") + R"("}})", 400},
        {"not JSON", R"({"keys": {"good": "1",)", 400},
        {"keys that are no object", R"({"keys": ["good", "1"]})", 400},
        {"no keys", R"({"good": "1"})", 400},
        {"a deep nest",
         R"({"keys": {"good": "1", "deep": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}}",
         400},
        {"a body beyond the bound", withGoodKey({{"huge", std::string(300'000, 'h')}}), 413},
    };
    for (const auto& batch : cases) {
        const auto answer = client.saveBody(player.token, batch.body);
        ASSERT_TRUE(answer) << batch.what;
        EXPECT_EQ(answer->status, batch.status) << batch.what;
        EXPECT_TRUE(json::parse(answer->body).contains("error")) << batch.what;
    }
    EXPECT_EQ(client.keysOf(player.token), json::object());
    EXPECT_EQ(client.erase(player.token, std::string(65, 'k'))->status, 413);

    // 512 keys in all.
    for (int batch = 0; batch < 51; ++batch)
        client.save(player.token, batchOf(10, fmt::format("b{}-", batch)));
    // The account holds 51 * 10 = 510 keys. Three new ones would make 513, so the overwrite of
    // b0-0 must be dropped with them, although it would fit alone.
    EXPECT_EQ(
        client.save(player.token, {{"b0-0", "changed"}, {"new1", "1"}, {"new2", "2"}, {"new3", "3"}})->status,
        413);
    EXPECT_EQ(client.keysOf(player.token).size(), 510u);
    EXPECT_EQ(client.keysOf(player.token)["b0-0"], "value 0");
    // An overwritten key does not count again: 510 + 2 new ones = 512, exactly the bound.
    EXPECT_EQ(client.save(player.token, {{"b0-0", "changed"}, {"new1", "1"}, {"new2", "2"}})->status, 200);
    EXPECT_EQ(client.keysOf(player.token).size(), 512u);
}

TEST_F(ServerTest, ARefusedBatchSparesTheOthersCommittedWithIt) {
    constexpr int players = 12, batches = 6;
    const Account full = client.signUp("FullUp", "correct horse");
    for (int batch = 0; batch < 51; ++batch) client.save(full.token, batchOf(10, fmt::format("b{}-", batch)));
    client.save(full.token, batchOf(2, "last"));
    ASSERT_EQ(client.keysOf(full.token).size(), 512u);

    std::vector<Account> accounts;
    accounts.reserve(players);
    for (int player = 0; player < players; ++player)
        accounts.push_back(client.signUp(fmt::format("Racer{}", player), "correct horse"));
    std::vector<std::thread> games;
    std::atomic<int> acknowledged = 0, refused = 0;
    for (const Account& account : accounts) {
        // Two threads start for each account: one saves six good batches, the other sends a save
        // that cannot fit to the full account, so that refusals can fall among good saves.
        games.emplace_back([&, account] {
            ServerClient game(port);
            for (int batch = 0; batch < batches; ++batch) {
                if (game.save(account.token, batchOf(10, fmt::format("b{}-", batch)))->status == 200)
                    ++acknowledged;
            }
        });
        games.emplace_back([&] {
            ServerClient greedy(port);
            if (greedy.save(full.token, {{"one-too-many", "1"}})->status == 413) ++refused;
        });
    }
    for (std::thread& game : games) game.join();
    // All 12 * 6 = 72 good batches must succeed, and each account must end with 6 * 10 = 60 keys.
    EXPECT_EQ(acknowledged, players * batches);
    EXPECT_EQ(refused, players);
    for (const Account& account : accounts) EXPECT_EQ(client.keysOf(account.token).size(), 60u);
    EXPECT_EQ(client.keysOf(full.token).size(), 512u);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace cs
