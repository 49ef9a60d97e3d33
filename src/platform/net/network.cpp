/*
 * Reads the game's "net" settings into a table from region to relay address, and drives the live
 * runners and background jobs. Runners enrol and leave by themselves; poll gives them their
 * incoming traffic and then runs the jobs, and flush later has them send. A runner asks relayFor
 * for an address and passes it to open, which hands it to the current link factory. An address
 * with an empty host stands for "no relay" throughout.
 */
#include "platform/net/network.h"

#include <algorithm>

#include "platform/net/runner.h"

namespace cs::net {

namespace {

/// The host and port of an address such as "http://127.0.0.1:7600".
RelayAddress serverRelay(const std::string& server) {
    std::string_view rest = server;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    // Without a slash, find gives npos and substr keeps the whole rest.
    rest = rest.substr(0, rest.find('/'));
    if (rest.empty()) return {};
    std::string_view host = rest;
    std::string_view port;
    // Brackets mark an IPv6 host, whose own colons must not be taken for the port's: "[::1]:7600"
    // gives the host "::1" and the port "7600".
    if (rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return {};
        host = rest.substr(1, close - 1);
        if (close + 1 < rest.size() && rest[close + 1] == ':') port = rest.substr(close + 2);
    } else if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    }
    int number = server.starts_with("https") ? 443 : 80;
    if (!port.empty()) {
        number = 0;
        for (const char digit : port) {
            // The range is tested before the multiplication, so a long row of digits cannot
            // overflow: `number` is at most 65535 here and at most 655359 after the step.
            if (digit < '0' || digit > '9' || number > 65535) return {};
            number = number * 10 + (digit - '0');
        }
    }
    if (number <= 0 || number > 65535) return {};
    return {std::string(host), number};
}

/// "host:port" or "[v6]:port".
RelayAddress parseRelay(const std::string& text) {
    return serverRelay("udp://" + text);
}

}  // namespace

void NetTemplates::add(std::string name, Template recipe) {
    templates_.insert_or_assign(std::move(name), std::move(recipe));
}

const Template* NetTemplates::find(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
}

Network::Network(Log& log, const Data& settings, const std::string& server) : log_(log) {
    const Data net = settings["net"];
    settings_.appId = net["app_id"].text();
    settings_.appVersion = net["app_version"].text();
    settings_.fixedRegion = net["fixed_region"].text();
    settings_.useNameServer = net["use_name_server"].boolean();
    connectTimeout = net["connect_timeout"].number(0.1f, 60);
    const RelayAddress own = serverRelay(server);
    const Data regions = net["regions"];
    for (const std::string& region : regions.keys()) {
        regions_.push_back(region);
        const std::string named = regions[region].text();
        relays_[region] = named.empty() ? own : parseRelay(named);
    }
    factory_ = openEnetLink;
}

Network::~Network() = default;

RelayAddress Network::relayFor(std::string_view region) const {
    const auto found = relays_.find(region);
    return found == relays_.end() ? RelayAddress{} : found->second;
}

void Network::setRelay(const RelayAddress& relay) {
    // This changes the addresses of known regions and adds none. A link that is already open stays
    // as it is until its runner connects again.
    for (auto& [region, address] : relays_) address = relay;
}

std::unique_ptr<Link> Network::open(const RelayAddress& relay) const {
    return factory_ ? factory_(relay) : nullptr;
}

void Network::enrol(NetRunner& runner) {
    runners_.push_back(&runner);
}

void Network::leave(NetRunner& runner) {
    std::erase(runners_, &runner);
}

void Network::poll() {
    // A callback may start or end runners: each one is looked up again before it is polled.
    const std::vector<NetRunner*> polled = runners_;
    for (NetRunner* runner : polled) {
        if (std::ranges::find(runners_, runner) != runners_.end()) runner->poll();
    }
    // The predicate is the job itself: it runs once a frame and is dropped when it returns true.
    std::erase_if(jobs_, [](const Job& job) { return job(); });
}

void Network::flush() {
    for (NetRunner* runner : runners_) runner->flush();
}

}  // namespace cs::net
