#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace cs::net {

// The messages between the kit and the relay, little-endian throughout. `docs/protocol.md` lays them out.

constexpr std::uint32_t protocolVersion = 2;

/// ENet channels.
enum class Channel : std::uint8_t {
    Reliable = 0,    ///< Ordered and resent: everything but state.
    Unreliable = 1,  ///< Newest wins: state updates.
};
constexpr std::size_t channelCount = 2;

/// The first byte of each message.
enum class MessageKind : std::uint8_t {
    // Kit to relay.
    Hello = 1,
    JoinLobby = 2,
    StartGame = 3,
    Leave = 4,
    Spawn = 5,
    Despawn = 6,
    State = 7,
    Rpc = 8,
    LoadScene = 9,
    SetPlayerObject = 10,
    SetInputAuthority = 11,
    Ping = 12,

    // Relay to kit.
    Welcome = 64,
    Refused = 65,
    LobbyJoined = 66,
    SessionList = 67,
    Joined = 68,
    PlayerJoined = 69,
    PlayerLeft = 70,
    MasterChanged = 71,
    Spawned = 72,
    Despawned = 73,
    AuthorityChanged = 74,
    StateUpdates = 75,
    RpcFrom = 76,
    SceneChanged = 77,
    PlayerObject = 78,
    Pong = 79,
};

/// Bytes of a remote call's header: object id (u32), component index (u16), call index (u16).
constexpr std::size_t rpcHeaderSize = 8;

/// An object's id holds its spawner's player number above this many bits, and the spawner's count below.
constexpr int objectIdShift = 20;

/// Where a remote call goes.
enum class RpcTargets : std::uint8_t { All = 0, StateAuthority = 1 };

/// The bounds that both ends hold to. A message that breaks one is dropped.
namespace limits {
constexpr std::size_t largestPacket = 1200;     ///< Bytes of one datagram, reliable or not.
constexpr std::size_t largestRpcPayload = 512;  ///< The call header and its arguments.
constexpr std::size_t longestName = 64;  ///< UTF-8 bytes of an app id, version, region, lobby or session.
constexpr std::size_t longestTemplateName = 64;  ///< UTF-8 bytes.
constexpr std::size_t largestState = 768;        ///< Bytes of one object's networked state.
constexpr std::size_t mostSessionsListed = 64;   ///< Sessions in one list, the fullest first.
constexpr int mostPlayers = 16;                  ///< Places in one session.
}  // namespace limits

/// Builds a message. It never grows past `capacity`: what does not fit marks it as overflowed instead.
class WireWriter {
public:
    explicit WireWriter(std::size_t capacity = limits::largestPacket) : capacity_(capacity) {}

    WireWriter& u8(std::uint8_t value);
    WireWriter& u16(std::uint16_t value);
    WireWriter& u32(std::uint32_t value);
    WireWriter& i32(std::int32_t value) { return u32(std::uint32_t(value)); }
    WireWriter& f32(float value);
    WireWriter& boolean(bool value) { return u32(value ? 1 : 0); }  ///< One word.
    WireWriter& vec3(Vec3 value);
    WireWriter& quat(Quat value);
    /// The bytes as they are.
    WireWriter& bytes(std::span<const std::byte> data);
    /// An i32 count of bytes, the bytes, then zeros up to a multiple of 4.
    WireWriter& string(std::string_view utf8);
    /// A u16 count of bytes and the bytes: names in control messages.
    WireWriter& name(std::string_view utf8);
    /// A u16 count of bytes and the bytes.
    WireWriter& blob(std::span<const std::byte> data);
    /// 7 bits to a byte, the lowest first, the top bit set on every byte but the last: 1 to 5 bytes.
    WireWriter& varint(std::uint32_t value);
    WireWriter& kind(MessageKind kind) { return u8(std::uint8_t(kind)); }

    bool overflowed() const { return overflowed_; }
    std::size_t size() const { return data_.size(); }
    std::span<const std::byte> data() const { return data_; }
    std::vector<std::byte> take() { return std::move(data_); }

private:
    bool room(std::size_t count);

    std::size_t capacity_;
    std::vector<std::byte> data_;
    bool overflowed_ = false;
};

/// Reads a message and cannot overrun it. Once anything is missing or malformed it fails, and every later
/// read gives zero or empty.
class WireReader {
public:
    explicit WireReader(std::span<const std::byte> data) : data_(data) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32() { return std::int32_t(u32()); }
    /// Fails on a NaN or an infinity.
    float f32();
    /// Fails unless the word is 0 or 1.
    bool boolean();
    Vec3 vec3();
    /// Fails unless it is nearly of unit length; gives it normalised.
    Quat quat();
    std::span<const std::byte> bytes(std::size_t count);
    /// Fails on a count below zero or above `longest`, on missing bytes, bad padding or invalid UTF-8.
    std::string string(std::size_t longest = limits::largestRpcPayload);
    std::string name(std::size_t longest = limits::longestName);
    std::span<const std::byte> blob(std::size_t longest);
    /// Fails on more than 32 bits, and on a longer form than the value needs.
    std::uint32_t varint();
    MessageKind kind() { return MessageKind(u8()); }

    bool ok() const { return !failed_; }
    void fail() { failed_ = true; }
    std::size_t remaining() const { return failed_ ? 0 : data_.size() - at_; }
    bool atEnd() const { return remaining() == 0; }
    /// Whether everything was read and well formed.
    bool finished() const { return ok() && atEnd(); }

private:
    bool need(std::size_t count);

    std::span<const std::byte> data_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

/// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace cs::net
