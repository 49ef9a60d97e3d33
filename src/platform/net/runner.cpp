#include "platform/net/runner.h"

#include <limits>

#include "platform/engine.h"
#include "platform/net/net_object.h"
#include "platform/net/network.h"

namespace cs::net {

struct NetRunner::Session {
    std::vector<PlayerRef> players;
    std::vector<SessionInfo> sessions;
    int tick = 0;
};

NetRunner::NetRunner() : session_(std::make_unique<Session>()) {}
NetRunner::~NetRunner() = default;

Task<StartResult> NetRunner::startGame(StartArgs) {
    co_return StartResult{false, ShutdownReason::Error};
}

Task<LobbyResult> NetRunner::joinSessionLobby(LobbyKind, std::string, std::optional<AppSettings>) {
    co_return LobbyResult{false, ShutdownReason::Error};
}

void NetRunner::shutdown(bool, ShutdownReason, bool) {}
bool NetRunner::isRunning() const {
    return false;
}
bool NetRunner::isSharedModeMasterClient() const {
    return false;
}
PlayerRef NetRunner::localPlayer() const {
    return {};
}
std::span<const PlayerRef> NetRunner::activePlayers() const {
    return session_->players;
}
std::string NetRunner::sessionName() const {
    return {};
}
std::string NetRunner::region() const {
    return {};
}
double NetRunner::rttSeconds(PlayerRef) const {
    return std::numeric_limits<double>::infinity();
}
bool NetRunner::hasActiveConnection() const {
    return false;
}
const std::vector<SessionInfo>& NetRunner::sessionList() const {
    return session_->sessions;
}
NetObject& NetRunner::spawn(std::string_view, Vec3, Quat, PlayerRef,
                            std::function<void(NetRunner&, NetObject&)>, SpawnFlags) {
    throw SceneError("the runner is not running");
}
void NetRunner::despawn(NetObject&) {}
NetObject* NetRunner::findObject(std::uint32_t) const {
    return nullptr;
}
void NetRunner::setPlayerObject(PlayerRef, NetObject&) {}
NetObject* NetRunner::playerObject(PlayerRef) const {
    return nullptr;
}
SceneLoadOperation NetRunner::loadScene(int) {
    return {};
}
int NetRunner::networkedScene() const {
    return -1;
}
int NetRunner::tick() const {
    return session_->tick;
}
void NetRunner::addCallbacks(RunnerCallbacks&) {}
void NetRunner::removeCallbacks(RunnerCallbacks&) {}
Network& NetRunner::network() const {
    return engine().network();
}
Task<std::vector<RegionInfo>> NetRunner::availableRegions(Network&, std::string, CancelToken) {
    co_return std::vector<RegionInfo>{};
}
void NetRunner::onCreate() {}
void NetRunner::onStart() {}
void NetRunner::onStep() {}
void NetRunner::onSceneLoaded() {}
void NetRunner::onDestroy() {}
void NetRunner::poll() {}
void NetRunner::flush() {}

}  // namespace cs::net
