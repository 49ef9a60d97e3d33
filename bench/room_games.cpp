/*
 * Measures how many bytes a second reach the busiest player of a full room. The benchmark wraps
 * the link that each game opens in one that adds up what it receives, and keeps a shared counter
 * for each game. It waits for the players to be seated, lets them get going, zeroes the counters
 * and plays on for the measured time.
 */
#include "room_games.h"

#include <atomic>

#include "platform/net/network.h"
#include "playtest/crowd.h"
#include "server/server.h"
#include "support/temp_folder.h"

namespace cs::playtest {

namespace {

// What a datagram carries besides the kit's message: the IP and UDP headers, and ENet's own.
constexpr std::size_t datagramOverhead = 28 + 12;

/// A link that counts what comes through it.
class CountingLink final : public net::Link {
public:
    CountingLink(std::unique_ptr<net::Link> link, std::shared_ptr<std::atomic<std::uint64_t>> received)
        : link_(std::move(link)), received_(std::move(received)) {}

    void send(net::Channel channel, std::span<const std::byte> message) override {
        link_->send(channel, message);
    }
    void poll(std::vector<net::LinkEvent>& events) override {
        // The list may already hold events, so only those that this poll appends are counted.
        const std::size_t before = events.size();
        link_->poll(events);
        for (std::size_t i = before; i < events.size(); ++i) {
            // Each message is charged a datagram of its own: one of 100 bytes adds 140.
            if (events[i].kind == net::LinkEvent::Kind::Received)
                *received_ += events[i].bytes.size() + datagramOverhead;
        }
    }
    void flush() override { link_->flush(); }
    double rttSeconds() const override { return link_->rttSeconds(); }
    void close() override { link_->close(); }

private:
    std::unique_ptr<net::Link> link_;
    std::shared_ptr<std::atomic<std::uint64_t>> received_;
};

}  // namespace

void roomOfGamesTraffic(benchmark::State& state) {
    constexpr int players = 8;
    constexpr double measured = 5;  // Seconds.
    for (auto _ : state) {
        const TempFolder folder;
        Log quiet(LogLevel::Silent);
        server::Server server(quiet, {.folder = folder.path(), .threads = 2, .cheapPasswords = true});
        std::vector<std::shared_ptr<std::atomic<std::uint64_t>>> received;
        Crowd crowd({.server = fmt::format("http://127.0.0.1:{}", server.start()),
                     .room = "Figures",
                     .players = players,
                     .stagger = 0.2f,
                     .prepare = [&](Engine& engine) {
                         // A copy of the pointer, not a reference into the vector, which may move
                         // its elements as it grows. A link opened later by the same game adds to
                         // the same counter.
                         auto counter =
                             received.emplace_back(std::make_shared<std::atomic<std::uint64_t>>(0));
                         engine.network().setLinkFactory([counter](const net::RelayAddress& relay) {
                             return std::make_unique<CountingLink>(net::openEnetLink(relay), counter);
                         });
                     }});
        // Stops waiting after 20 rounds; the figures are then still taken, but players_seated
        // reports 0.
        for (int second = 0; second < 20 && !crowd.seated(); ++second) crowd.playFor(1);
        crowd.playFor(3);  // They all drive off.
        // Drops the traffic of joining and setting off.
        for (const auto& counter : received) *counter = 0;
        crowd.playFor(measured);

        // The highest rate counts, not the mean: 40960 bytes in the 5 seconds make 8192 a second.
        double most = 0;
        for (const auto& counter : received) most = std::max(most, double(*counter) / measured);
        state.SetIterationTime(measured);
        state.counters["players_seated"] = crowd.seated() ? players : 0;
        state.counters["bytes_per_s_to_each"] = most;
    }
    state.SetLabel("goal: at most 8192 bytes/s to each of eight whole games, headers included");
}

}  // namespace cs::playtest
