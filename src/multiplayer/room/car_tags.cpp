/*
 * Moves the owner's nickname, avatar and ping from his machine to the car's state authority by
 * calls, and keeps the label in step with the networked name.
 */
#include "multiplayer/room/car_tags.h"

#include <climits>
#include <cmath>

#include "common/keys.h"
#include "platform/net/net_object.h"
#include "platform/net/runner.h"

namespace cs {

namespace {

constexpr std::string_view unnamed = "Guest";

}  // namespace

std::int32_t pingMilliseconds(double rttSeconds) {
    // 0.0379 s gives 37. A NaN survives `trunc` and is caught below, before a cast that would be
    // undefined.
    const double ms = std::trunc(rttSeconds * 1000);
    if (!std::isfinite(ms) || ms < INT_MIN || ms > INT_MAX) return INT_MIN;
    return static_cast<std::int32_t>(ms);
}

void NicknameForMultiplayer::spawned() {
    if (hasInputAuthority()) {
        _local_name = store().getString(keys::nickname.name, unnamed);
        selectedAvatar = store().get(keys::avatar);
        RPC_SetNickname(_local_name);
        RPC_SetAvatar(selectedAvatar);
    }
    UpdateNicknameText();
    // The timer runs on every peer, but `UpdatePing` returns at once on those without input
    // authority.
    every("UpdatePing", 1, 1, [this] { UpdatePing(); });
}

void NicknameForMultiplayer::stateArrived(int) {
    UpdateNicknameText();
}

void NicknameForMultiplayer::UpdateNicknameText() {
    if (nicknameText) nicknameText->setText(Nickname.get().str());
}

void NicknameForMultiplayer::UpdatePing() {
    if (!hasInputAuthority()) return;
    RPC_SetPing(pingMilliseconds(runner().rttSeconds(net().inputAuthority())));
}

}  // namespace cs
