/*
 * Measures how long the relays take to answer and lists the regions that did, in the settings'
 * order. The task builds one probe per distinct relay and gives them to the network as a job,
 * which polls them once a frame while the task waits. Job and task share the probes through a
 * shared pointer, so either may end first.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/net/messages.h"
#include "platform/net/network.h"
#include "platform/net/runner.h"

namespace cs::net {

namespace {

/// The ping of one relay, for every region that it answers for: a link of its own, which asks once and
/// hangs up. Regions that share a relay so share one measurement, and the first of them in the settings'
/// order wins a choice by ping, the same for every player.
struct Probe {
    std::vector<std::string> regions;
    std::string relay;
    std::unique_ptr<Link> link;
    // Negative until the ping has gone out; until then received data is not looked at.
    double sentAt = -1;
    std::optional<int> pingMs;
    bool done = false;

    void poll(double now, double deadline) {
        if (done) return;
        std::vector<LinkEvent> events;
        link->poll(events);
        for (const LinkEvent& event : events) {
            if (event.kind == LinkEvent::Kind::Connected) {
                link->send(Channel::Reliable, packet(message::Ping{1}));
                link->flush();
                sentAt = now;
            } else if (event.kind == LinkEvent::Kind::Disconnected) {
                done = true;
            } else if (sentAt >= 0) {
                forEachMessage(event.bytes, [&](MessageKind kind, std::span<const std::byte>) {
                    if (kind == MessageKind::Pong && !pingMs)
                        pingMs = int(std::lround((now - sentAt) * 1000));
                });
                if (pingMs) done = true;
            }
        }
        // A probe that runs out of time is done without a ping, which leaves its regions out of
        // the result.
        if (now > deadline) done = true;
        if (done) link->close();
    }
};

}  // namespace

Task<std::vector<RegionInfo>> NetRunner::availableRegions(Network& network, std::string /*appId*/,
                                                          CancelToken cancel) {
    auto probes = std::make_shared<std::vector<Probe>>();
    for (const std::string& region : network.regions()) {
        const RelayAddress relay = network.relayFor(region);
        if (relay.host.empty()) continue;
        const auto shared = std::ranges::find(*probes, relay.text(), &Probe::relay);
        if (shared != probes->end()) {
            shared->regions.push_back(region);
            continue;
        }
        try {
            if (auto link = network.open(relay))
                probes->push_back({.regions = {region}, .relay = relay.text(), .link = std::move(link)});
        } catch (const std::exception& error) {
            network.log().warning("No ping for the region {}: {}", region, error.what());
        }
    }
    const double deadline = wallSeconds() + network.pingTimeout;
    // With no probes this is true at once, so the wait ends and the list is empty.
    const auto finished = [probes] {
        return std::ranges::all_of(*probes, [](const Probe& probe) { return probe.done; });
    };
    // The job goes on after a cancelled wait, until the last probe has closed its link.
    network.addJob([probes, deadline, finished] {
        const double now = wallSeconds();
        for (Probe& probe : *probes) probe.poll(now, deadline);
        return finished();
    });
    Wait answered = waitUntil([finished, cancel] { return finished() || cancel.cancelled(); });
    co_await answered;

    std::vector<RegionInfo> regions;
    if (cancel.cancelled()) co_return regions;
    for (const std::string& region : network.regions()) {
        const auto probe = std::ranges::find_if(*probes, [&](const Probe& candidate) {
            return std::ranges::count(candidate.regions, region) > 0;
        });
        // Regions that share a relay get the same number here.
        if (probe != probes->end() && probe->pingMs) regions.push_back({region, *probe->pingMs});
    }
    co_return regions;
}

}  // namespace cs::net
