#include "backups.h"

#include <algorithm>
#include <latch>
#include <thread>

#include "playtest/playthrough.h"
#include "server/server.h"
#include "support/server_client.h"
#include "timing.h"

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
        signingUp.reserve(atOnce);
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

/// What one round of every game backing up at once came to.
struct Round {
    double seconds = 0;
    int errors = 0;
    std::vector<double> latencies;  ///< Milliseconds.
};

Round backUpAtOnce(Backups& backups) {
    std::vector<std::vector<double>> latencies(games);
    std::atomic<int> errors = 0;
    std::latch ready(games + 1);
    std::vector<std::thread> running;
    running.reserve(games);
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

    Round round{.seconds = std::chrono::duration<double>(Clock::now() - start).count(), .errors = errors};
    for (const std::vector<double>& one : latencies)
        round.latencies.insert(round.latencies.end(), one.begin(), one.end());
    return round;
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

}  // namespace

void backupsAtOnce(benchmark::State& state) {
    constexpr int rounds = 5;
    constexpr int mostErrors = 0;
    constexpr double fewestBatchesPerSecond = 1000;
    constexpr double slowestP99 = 250;  // ms

    static Backups backups;
    for (auto _ : state) {
        int errors = 0;
        std::vector<double> seconds, rates, latencies;
        for (int round = 0; round < rounds; ++round) {
            const Round done = backUpAtOnce(backups);
            errors += done.errors;
            seconds.push_back(done.seconds);
            rates.push_back(static_cast<double>(done.latencies.size()) / done.seconds);
            latencies.insert(latencies.end(), done.latencies.begin(), done.latencies.end());
        }
        std::ranges::sort(latencies);
        // Errors in all rounds, the median round's rate, and the 99th percentile of every batch.
        const double rate = median(rates);
        const double p99 = latencies[latencies.size() * 99 / 100];
        state.SetIterationTime(median(seconds));
        state.counters["errors"] = errors;
        state.counters["batches_per_s"] = rate;
        state.counters["p99_ms"] = p99;
        state.SetLabel(fmt::format("goal: {} errors ({}), {} batches/s ({}), p99 {} ms ({})", mostErrors,
                                   verdict(errors <= mostErrors), fewestBatchesPerSecond,
                                   verdict(rate >= fewestBatchesPerSecond), slowestP99,
                                   verdict(p99 <= slowestP99)));
    }
}

}  // namespace cs::playtest
