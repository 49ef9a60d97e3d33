/*
 * Sets up networked games for tests and records what their runners and objects report. A NetGame
 * first settles which relay its engine reaches, then adds the tag template, enters a scene and
 * creates one object with a runner, its log and a task launcher. The result of start() stays empty
 * until the start has finished, so a test starts its games, plays them with playUntil() or
 * playAll(), and then reads the log, the tags and the result.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_object.h"
#include "platform/net/network.h"
#include "platform/net/runner.h"
#include "support/memory_relay.h"
#include "support/test_game.h"

namespace cs {

/// A networked behaviour of the kit's tests: some state and a call of each kind.
class TestTag : public net::NetBehaviour {
public:
    net::Networked<net::FixedString<16>> Nickname{*this, "Nickname"};
    net::Networked<std::int32_t> Ping{*this, "Ping"};
    net::Networked<Vec3> Place{*this, "Place"};

    // The handler notes the line in this object's own list, so a test can tell on which game the
    // call ran.
    net::Rpc<std::string> RPC_Say{
        *this, "RPC_Say", {}, [this](const std::string& line) { heard.push_back(line); }};
    // Sent by the input authority and run on the state authority, so Ping is written on the side
    // that owns the state.
    net::Rpc<std::int32_t> RPC_SetPing{*this,
                                       "RPC_SetPing",
                                       {net::RpcSources::InputAuthority, net::RpcTargets::StateAuthority},
                                       [this](std::int32_t ping) { Ping = ping; }};
    net::Rpc<> RPC_Owner{
        *this, "RPC_Owner", {net::RpcSources::StateAuthority}, [this] { heard.emplace_back("owner"); }};

    std::vector<std::string> heard;
    int arrivals = 0;
    int lastSenderTick = 0;
    bool wasSpawned = false;

    void spawned() override { wasSpawned = true; }
    void stateArrived(int senderTick) override {
        ++arrivals;
        lastSenderTick = senderTick;
    }
};

/// Hears what a runner tells.
class RunnerLog : public Component, public net::RunnerCallbacks, public net::PlayerJoinedListener {
public:
    // Holds short texts in the order of the calls, such as "load done", or "joined " with the
    // player's text after it. Session lists are kept apart, in sessions and lists.
    std::vector<std::string> events;

    void onPlayerJoined(net::NetRunner&, net::PlayerRef player) override {
        events.push_back("joined " + player.text());
    }
    void onPlayerLeft(net::NetRunner&, net::PlayerRef player) override {
        events.push_back("left " + player.text());
    }
    void onShutdown(net::NetRunner&, net::ShutdownReason reason) override {
        events.push_back("shutdown " + std::string(net::nameOf(reason)));
    }
    void onConnectedToServer(net::NetRunner&) override { events.emplace_back("connected"); }
    void onDisconnectedFromServer(net::NetRunner&, net::ShutdownReason reason) override {
        events.push_back("disconnected " + std::string(net::nameOf(reason)));
    }
    void onConnectFailed(net::NetRunner&, const std::string&, net::ShutdownReason reason) override {
        events.push_back("connect failed " + std::string(net::nameOf(reason)));
    }
    void onSessionListUpdated(net::NetRunner&, const std::vector<net::SessionInfo>& list) override {
        sessions = list;
        ++lists;
    }
    void onSceneLoadStart(net::NetRunner&) override { events.emplace_back("load start"); }
    void onSceneLoadDone(net::NetRunner&) override { events.emplace_back("load done"); }
    // Comes through PlayerJoinedListener, and its own word keeps it apart from the runner
    // callback's "joined".
    void playerJoined(net::PlayerRef player) override { events.push_back("behaviour " + player.text()); }

    std::vector<net::SessionInfo> sessions;
    int lists = 0;

    // Compares the whole text: "shutdown" alone does not match an entry that goes on with a
    // reason.
    bool saw(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }
};

/// Runs a task to its end as a component would.
class TaskRunner : public Component {
public:
    template <class T>
    std::shared_ptr<std::optional<T>> await(Task<T> task) {
        // Shared by the caller and the coroutine, so either may let go first.
        auto result = std::make_shared<std::optional<T>>();
        // The lambda captures nothing, because it is gone after this statement while the coroutine
        // may still run; parameters are kept in the coroutine's own frame.
        launch([](Task<T> task, std::shared_ptr<std::optional<T>> result) -> Routine {
            *result = co_await task;
        }(std::move(task), result));
        return result;
    }
};

/// A game whose runner reaches a test's relay, with the tag's template "tag" and scenes "first" and "second".
class NetGame : public TestGame {
public:
    explicit NetGame(MemoryRelay& relay, EngineSetup setup = {}) : TestGame(withScenes(std::move(setup))) {
        relay.serve(engine());
        prepare();
    }
    /// Reaches a relay over UDP.
    explicit NetGame(const net::RelayAddress& relay, EngineSetup setup = {})
        : TestGame(withScenes(std::move(setup))) {
        engine().network().setRelay(relay);
        prepare();
    }
    /// Reaches the relays that its settings and its server give.
    explicit NetGame(EngineSetup setup) : TestGame(withScenes(std::move(setup))) { prepare(); }

    void prepare() {
        engine().network().templates().add("tag", Template{"Tag", [](Object& root) { root.add<TestTag>(); }});
        // Scene 0 is "first" unless the setup brought its own scenes.
        engine().enterScene(0);
        makeRunner();
    }

    // A second call points runner(), events() and tasks() at the new object, so what the earlier
    // log heard can no longer be read through events().
    void makeRunner() {
        build([&](Scene& scene) {
            Object& object = scene.create("Runner");
            runner_ = object.add<net::NetRunner>();
            log_ = object.add<RunnerLog>();
            tasks_ = object.add<TaskRunner>();
        });
        playFrames(1);
    }

    net::NetRunner& runner() { return *runner_; }
    RunnerLog& events() { return *log_; }
    TaskRunner& tasks() { return *tasks_; }
    bool hasRunner() const { return static_cast<bool>(runner_); }

    /// Starts the runner and returns what the start will give.
    std::shared_ptr<std::optional<net::StartResult>> start(std::string session, int players = 0) {
        return tasks_->await(runner_->startGame({.sessionName = std::move(session), .playerCount = players}));
    }

    // Null if this runner finds no object with that id, so a test can ask again until the object
    // appears.
    TestTag* tag(std::uint32_t id) {
        net::NetObject* object = runner_->findObject(id);
        return object ? object->object().get<TestTag>().get() : nullptr;
    }

private:
    static EngineSetup withScenes(EngineSetup setup) {
        if (setup.scenes.empty()) {
            setup.scenes = {{"first", [](Scene&) {}},
                            {"second", [](Scene& scene) { scene.create("Second"); }}};
        }
        setup.settingOverrides.emplace("net.fixed_region", "eu");
        return setup;
    }

    Ref<net::NetRunner> runner_;
    Ref<RunnerLog> log_;
    Ref<TaskRunner> tasks_;
};

/// Plays frames of the games, resting a millisecond between them, until `done` or `realSeconds` have passed.
inline bool playUntil(std::initializer_list<NetGame*> games, const std::function<bool()>& done,
                      double realSeconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // Asks done() before the clock, so a condition met in the last round still counts, and one
    // already met plays no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (NetGame* game : games) game->playFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Plays a frame of each game in turn.
inline void playAll(std::initializer_list<NetGame*> games, int frames = 1) {
    // Interleaves the games: two games and 3 frames play as A B A B A B, so neither gets more than
    // one frame ahead.
    for (int frame = 0; frame < frames; ++frame) {
        for (NetGame* game : games) game->playFrames(1);
    }
}

}  // namespace cs
