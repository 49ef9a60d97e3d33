#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/session.h"
#include "platform/scene/object.h"

namespace cs::net {

class NetRunner;

/// The templates that runners spawn, by name. Every peer has to register the same ones.
class NetTemplates {
public:
    void add(std::string name, Template recipe);
    /// Null if unknown.
    const Template* find(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

/// The kit's side of one game: its settings, its templates and its live links. The engine polls it once a
/// frame, when services complete, and flushes it after the late updates.
class Network {
public:
    /// `settings` is the game's whole settings; `server` the address of the game's server, whose host
    /// answers as relay for every region that names none, on the UDP port of the same number.
    Network(Log& log, const Data& settings, const std::string& server);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    /// The global settings. The region picker writes the fixed region here.
    AppSettings& settings() { return settings_; }
    const AppSettings& settings() const { return settings_; }
    /// "us", "eu", "asia": the settings' order.
    const std::vector<std::string>& regions() const { return regions_; }
    /// Empty host if there is no relay for it.
    RelayAddress relayFor(std::string_view region) const;
    /// Points every region at one relay.
    void setRelay(const RelayAddress& relay);

    NetTemplates& templates() { return templates_; }
    Log& log() { return log_; }

    /// How the kit reaches relays; ENet unless a test gives its own.
    void setLinkFactory(LinkFactory factory) { factory_ = std::move(factory); }
    std::unique_ptr<Link> open(const RelayAddress& relay) const;
    /// Seconds of real time before a relay that does not answer fails a start.
    double connectTimeout = 5;
    /// Seconds of real time that a region may take to answer its ping.
    double pingTimeout = 2;

    /// For the engine.
    void poll();
    void flush();

    /// A job that the network polls each frame until it says it is finished, such as a region's ping.
    using Job = std::function<bool()>;
    void addJob(Job job) { jobs_.push_back(std::move(job)); }

private:
    friend class NetRunner;

    void enrol(NetRunner& runner);
    void leave(NetRunner& runner);

    Log& log_;
    AppSettings settings_;
    std::vector<std::string> regions_;
    std::map<std::string, RelayAddress, std::less<>> relays_;
    NetTemplates templates_;
    LinkFactory factory_;
    std::vector<NetRunner*> runners_;
    std::vector<Job> jobs_;
};

}  // namespace cs::net
