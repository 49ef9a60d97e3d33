#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/net/codec.h"

namespace cs::net {

class NetBehaviour;

/// Which peers may make a call.
enum class RpcSources : std::uint8_t { All, InputAuthority, StateAuthority };

struct RpcRule {
    RpcSources sources = RpcSources::All;
    RpcTargets targets = RpcTargets::All;
    /// Whether a call that targets everybody also runs on its caller.
    bool invokeLocal = true;
};

/// The 8 bytes in front of a call's arguments.
struct RpcHeader {
    std::uint32_t objectId = 0;
    std::uint16_t componentIndex = 0;  ///< The behaviour's place among its object's behaviours.
    std::uint16_t callIndex = 0;       ///< From 1, in the order in which the behaviour declares its calls.
};

/// A remote call of a behaviour, numbered by its place among the behaviour's calls.
class RpcBase {
public:
    RpcBase(NetBehaviour& owner, std::string_view name, RpcRule rule);
    RpcBase(const RpcBase&) = delete;
    RpcBase& operator=(const RpcBase&) = delete;
    virtual ~RpcBase() = default;

    std::string_view name() const { return name_; }
    const RpcRule& rule() const { return rule_; }
    std::uint16_t index() const { return index_; }
    NetBehaviour& owner() const { return owner_; }

    /// Decodes the arguments strictly and runs the effect. False, and nothing run, if they are malformed.
    virtual bool receive(WireReader& arguments) = 0;

protected:
    /// Applies the kit's sending rules to the encoded arguments, sends them if due, and says whether the
    /// effect is to run here.
    bool dispatch(const WireWriter& arguments);

private:
    NetBehaviour& owner_;
    std::string_view name_;
    RpcRule rule_;
    std::uint16_t index_ = 0;
};

/// A remote call with its arguments: `Rpc<std::string> RPC_ConnectMessage{*this, "RPC_ConnectMessage",
/// {}, [this](const std::string& sender) { ... }};`. Calling it sends it by its rule and runs it where due.
/// Arguments may be `std::int32_t`, `float`, `bool`, `std::string`, `FixedString<N>`, `PlayerRef`,
/// `TickTimer`, `Vec3` and `Quat`.
template <class... Args>
class Rpc final : public RpcBase {
public:
    using Effect = std::function<void(const Args&...)>;

    /// `name` has to outlive the call: pass a literal.
    Rpc(NetBehaviour& owner, std::string_view name, RpcRule rule, Effect effect)
        : RpcBase(owner, name, rule), effect_(std::move(effect)) {}

    void operator()(const Args&... args) {
        WireWriter arguments(1 << 16);
        (encode(arguments, args), ...);
        if (dispatch(arguments)) effect_(args...);
    }

    bool receive(WireReader& in) override {
        std::tuple<std::remove_cvref_t<Args>...> values;
        std::apply([&](auto&... value) { (decode(in, value), ...); }, values);
        if (!in.finished()) return false;
        std::apply(effect_, values);
        return true;
    }

private:
    Effect effect_;
};

}  // namespace cs::net
