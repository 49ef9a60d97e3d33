#include <chrono>
#include <cmath>

#include "platform/net/messages.h"
#include "platform/net/network.h"
#include "platform/net/runner.h"

namespace cs::net {

namespace {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One region's ping: a link of its own, which asks once and hangs up.
struct Probe {
    std::string region;
    std::unique_ptr<Link> link;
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
        try {
            if (auto link = network.open(relay))
                probes->push_back({.region = region, .link = std::move(link)});
        } catch (const std::exception& error) {
            network.log().warning("No ping for the region {}: {}", region, error.what());
        }
    }
    const double deadline = wallSeconds() + network.pingTimeout;
    const auto finished = [probes] {
        return std::ranges::all_of(*probes, [](const Probe& probe) { return probe.done; });
    };
    network.addJob([probes, deadline, finished] {
        const double now = wallSeconds();
        for (Probe& probe : *probes) probe.poll(now, deadline);
        return finished();
    });
    Wait answered = waitUntil([finished, cancel] { return finished() || cancel.cancelled(); });
    co_await answered;

    std::vector<RegionInfo> regions;
    if (cancel.cancelled()) co_return regions;
    for (const Probe& probe : *probes) {
        if (probe.pingMs) regions.push_back({probe.region, *probe.pingMs});
    }
    co_return regions;
}

}  // namespace cs::net
