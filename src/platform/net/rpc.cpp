#include "platform/net/rpc.h"

#include "platform/net/net_behaviour.h"

namespace cs::net {

RpcBase::RpcBase(NetBehaviour& owner, std::string_view name, RpcRule rule)
    : owner_(owner), name_(name), rule_(rule), index_(std::uint16_t(owner.calls_.size() + 1)) {
    owner.calls_.push_back(this);
}

bool RpcBase::dispatch(const WireWriter&) {
    return true;
}

}  // namespace cs::net
