/*
 * Decides what happens to a remote call on the peer that makes it: whether it may be sent, whether
 * it goes to the relay, and whether its effect runs here. A call operator encodes its arguments
 * and passes them to dispatch, whose answer tells it to run the effect or not.
 */
#include "platform/net/rpc.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/net_behaviour.h"
#include "platform/net/net_object.h"
#include "platform/net/runner.h"

namespace cs::net {

// The first call of a behaviour gets index 1. The receiver looks a call up by this number, so the
// peers must declare a behaviour's calls in the same order.
RpcBase::RpcBase(NetBehaviour& owner, std::string_view name, RpcRule rule)
    : owner_(owner), name_(name), rule_(rule), index_(std::uint16_t(owner.calls_.size() + 1)) {
    owner.calls_.push_back(this);
}

bool RpcBase::dispatch(const WireWriter& arguments) {
    if (!owner_.isNetworked()) {
        throw std::logic_error(
            fmt::format("{}.{} is called before its object is networked", owner_.className(), name_));
    }
    NetObject& object = owner_.net();
    NetRunner* runner = object.runner();
    if (!runner || runner->isResimulation()) return false;

    const bool maySend = rule_.sources == RpcSources::All ||
                         (rule_.sources == RpcSources::InputAuthority && object.hasInputAuthority()) ||
                         (rule_.sources == RpcSources::StateAuthority && object.hasStateAuthority());
    if (!maySend) {
        owner_.log().warning("{} may not send {}.{}", runner->localPlayer().text(), owner_.className(),
                             name_);
        return false;
    }
    // The header counts towards the limit, so the arguments have that much less room.
    const std::size_t size = rpcHeaderSize + arguments.size();
    if (arguments.overflowed() || size > limits::largestRpcPayload) {
        owner_.log().warning("payload size exceeded for {}.{}: {} bytes", owner_.className(), name_, size);
        return false;
    }
    // The caller is the target itself, so the effect runs here and nothing is sent.
    if (rule_.targets == RpcTargets::StateAuthority && object.hasStateAuthority()) return true;

    if (runner->hasActiveConnection()) {
        const auto& behaviours = object.behaviours();
        const auto place = std::ranges::find(behaviours, &owner_) - behaviours.begin();
        WireWriter payload(limits::largestRpcPayload);
        // NetRunner::Session::called reads these fields in the same order.
        payload.u32(object.id()).u16(std::uint16_t(place)).u16(index_).bytes(arguments.data());
        runner->sendCall(rule_.targets, payload.take());
    }
    return rule_.targets == RpcTargets::All && rule_.invokeLocal;
}

}  // namespace cs::net
