#include "backups.h"

#include <algorithm>
#include <latch>
#include <thread>

#include "playtest/playthrough.h"
#include "server/server.h"
#include "support/server_client.h"

namespace cs::playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int games = 200;
/// A whole backup: the string list in 13 batches, the int list in 2 and the float list in 1.
constexpr int batchesOfBackup = 16;
constexpr int keysInBatch = 10;

/// One server, with an account for every game, for all the runs.
struct Backups {
    TemporaryFolder folder;
    Log log{LogLevel::Warning};
    // The games all come from loopback, where the players of a real server would each have an address. A
    // game's next connection may come before the gate has seen its last one close.
    server::Server server{log,
                          {.folder = folder.path(),
                           .version = "1.4.0",
                           .connectionsPerAddress = 2 * games,
                           .signUpsPerHour = games}};
    int port = server.start();
    std::vector<Account> accounts;

    Backups() : accounts(games) {
        // The server hashes only a few passwords at a time: more at once would wait for their turn.
        constexpr int atOnce = 8;
        std::vector<std::thread> signingUp;
        for (int first = 0; first < atOnce; ++first) {
            signingUp.emplace_back([this, first] {
                ServerClient client(port);
                for (int game = first; game < games; game += atOnce)
                    accounts[game] = client.signUp(fmt::format("Racer{:03}", game), "correct horse");
            });
        }
        for (std::thread& thread : signingUp) thread.join();
        for (const Account& account : accounts) {
            if (account.token.empty()) throw std::runtime_error("a player could not sign up");
        }
    }
};

nlohmann::json batch(int number) {
    nlohmann::json keys;
    for (int key = 0; key < keysInBatch; ++key) keys[fmt::format("key{}_{}", number, key)] = "=0";
    return keys;
}

}  // namespace

void backupsAtOnce(benchmark::State& state) {
    static Backups backups;
    for (auto _ : state) {
        std::vector<std::vector<double>> latencies(games);  // Milliseconds.
        std::atomic<int> errors = 0;
        std::latch ready(games + 1);
        std::vector<std::thread> running;
        for (int game = 0; game < games; ++game) {
            running.emplace_back([&, game] {
                ServerClient client(backups.port);
                const std::string& token = backups.accounts[game].token;
                ready.arrive_and_wait();
                for (int number = 0; number < batchesOfBackup; ++number) {
                    const auto sent = Clock::now();
                    const auto answer = client.save(token, batch(number));
                    latencies[game].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    if (!answer || answer->status != 200) ++errors;
                }
            });
        }
        ready.arrive_and_wait();
        const auto start = Clock::now();
        for (std::thread& thread : running) thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        std::vector<double> all;
        for (const std::vector<double>& one : latencies) all.insert(all.end(), one.begin(), one.end());
        std::sort(all.begin(), all.end());
        state.SetIterationTime(seconds);
        state.counters["errors"] = errors.load();
        state.counters["batches_per_s"] = static_cast<double>(all.size()) / seconds;
        state.counters["p99_ms"] = all[all.size() * 99 / 100];
    }
    state.SetLabel("goal: 0 errors, 1000 batches/s, p99 250 ms");
}

}  // namespace cs::playtest
