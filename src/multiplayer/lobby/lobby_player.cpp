#include "multiplayer/lobby/lobby_player.h"

#include "platform/input/input.h"
#include "platform/net/runner.h"

namespace cs::lobby {

void encode(net::WireWriter& out, const NetColor& color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) out.f32(channel);
}

void decode(net::WireReader& in, NetColor& color) {
    NetColor read;
    for (float* channel : {&read.r, &read.g, &read.b, &read.a}) *channel = in.f32();
    if (in.ok()) color = read;
}

void Player::spawned() {
    _app = App::FindInstance(scene());
    // Under the runner, it outlives the scenes as the App does.
    object().setParent(&runner().object());
}

void Player::fixedUpdateNetwork() {
    if (input().pressed(Key::F3)) RPC_asdas();
}

void Player::startLoading() {
    _app->ControlLoadingScreen(true);
    // A checker that was already running on this object runs on, untracked.
    if (runner().isSharedModeMasterClient()) playerLoading = run(HostCheckIfAllPlayersLoadScene());
}

void Player::doneLoading() {
    _app->ControlLoadingScreen(false);
    if (runner().isSharedModeMasterClient()) stop(playerLoading);
}

Routine Player::HostCheckIfAllPlayersLoadScene() {
    for (;;) {
        co_await waitSeconds(App::checkInterval);
        _app->CheckAllPlayerLoadingScene();
        co_await nextFrame();
    }
}

}  // namespace cs::lobby
