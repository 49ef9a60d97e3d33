/*
 * Turns message fields into bytes and back, and packs the resulting bodies into framed datagrams.
 * `append` and `read` in the header walk a message's field tuple and pick a `put` or `take`
 * overload by type, so the two overloads for a type must agree on order and widths. A malformed
 * field marks the reader as failed instead of throwing, and fields read after it mean nothing
 * until `read` has given its verdict. `frame` wraps a finished body, and `forEachMessage` undoes
 * that wrapping at the other end.
 */
#include "platform/net/messages.h"

#include <algorithm>
#include <climits>

namespace cs::net {

namespace {

constexpr std::size_t frameHeader = 3;  ///< Kind and length.
// A varint carries seven bits a byte, so 32 bits need up to five bytes.
constexpr std::size_t longestVarint = 5;
// The low `objectIdShift` bits of an object id hold the count, and the bits above them the player.
constexpr std::uint32_t objectCountMask = (1u << objectIdShift) - 1;

}  // namespace

void put(WireWriter& out, std::uint8_t value) {
    out.u8(value);
}
void put(WireWriter& out, std::uint16_t value) {
    out.u16(value);
}
void put(WireWriter& out, std::uint32_t value) {
    out.u32(value);
}
void put(WireWriter& out, std::int32_t value) {
    out.i32(value);
}
void put(WireWriter& out, bool value) {
    out.u8(value ? 1 : 0);
}
void put(WireWriter& out, const std::string& value) {
    if (value.size() > limits::longestName) {
        out.name(std::string(limits::longestName + 1, '?'));  // Overflows nothing, and fails on arrival.
        return;
    }
    out.name(value);
}
void put(WireWriter& out, Vec3 value) {
    out.vec3(value);
}
void put(WireWriter& out, Quat value) {
    out.quat(value);
}
void put(WireWriter& out, const Rest& value) {
    out.bytes(value.bytes);
}
void put(WireWriter& out, const PlayerList& value) {
    out.u16(std::uint16_t(std::min<std::size_t>(value.size(), 0xFFFF)));
    for (const std::int32_t player : value) out.i32(player);
}
void put(WireWriter& out, const SessionList& value) {
    // The count is cut before it is written, so it matches the entries that follow; sessions past
    // the limit are left out.
    const std::size_t count = std::min(value.size(), limits::mostSessionsListed);
    out.u16(std::uint16_t(count));
    for (std::size_t i = 0; i < count; ++i) {
        const SessionInfo& session = value[i];
        put(out, session.name);
        put(out, session.region);
        // Clamped rather than cast, so that 300 players arrive as 255 and not as 44.
        out.u8(std::uint8_t(std::clamp(session.playerCount, 0, 255)));
        out.u8(std::uint8_t(std::clamp(session.maxPlayers, 0, 255)));
        // Bit 0 is visible and bit 1 is open: a session that is both gives 3, the largest value
        // that `take` accepts.
        out.u8(std::uint8_t((session.visible ? 1 : 0) | (session.open ? 2 : 0)));
    }
}

void take(WireReader& in, std::uint8_t& value) {
    value = in.u8();
}
void take(WireReader& in, std::uint16_t& value) {
    value = in.u16();
}
void take(WireReader& in, std::uint32_t& value) {
    value = in.u32();
}
void take(WireReader& in, std::int32_t& value) {
    value = in.i32();
}
void take(WireReader& in, bool& value) {
    const std::uint8_t byte = in.u8();
    // Only 0 and 1 are accepted, so each truth value has a single encoding.
    if (byte > 1) in.fail();
    value = byte == 1;
}
void take(WireReader& in, std::string& value) {
    value = in.name();
}
void take(WireReader& in, Vec3& value) {
    value = in.vec3();
}
void take(WireReader& in, Quat& value) {
    value = in.quat();
}
void take(WireReader& in, Rest& value) {
    // Consumes the body to its end, so a `Rest` has to be the last field of its message.
    const auto rest = in.bytes(in.remaining());
    value.bytes.assign(rest.begin(), rest.end());
}
void take(WireReader& in, PlayerList& value) {
    const std::uint16_t count = in.u16();
    // Failing the reader also stops the loop below before its first pass, so an excessive count
    // never grows the list.
    if (count > limits::mostPlayers) in.fail();
    value.clear();
    for (std::uint16_t i = 0; in.ok() && i < count; ++i) value.push_back(in.i32());
    if (!in.ok()) value.clear();
}
void take(WireReader& in, SessionList& value) {
    const std::uint16_t count = in.u16();
    if (count > limits::mostSessionsListed) in.fail();
    value.clear();
    for (std::uint16_t i = 0; in.ok() && i < count; ++i) {
        SessionInfo session;
        session.name = in.name();
        session.region = in.name();
        session.playerCount = in.u8();
        session.maxPlayers = in.u8();
        const std::uint8_t flags = in.u8();
        if (flags > 3) in.fail();
        session.visible = (flags & 1) != 0;
        session.open = (flags & 2) != 0;
        value.push_back(std::move(session));
    }
    if (!in.ok()) value.clear();
}

void put(WireWriter& out, const StateRecords& value) {
    // Starts from the first record instead of 0, because 0 would win over ticks that are all
    // negative. With ticks 100 and 97, 100 is written first, then the ages 0 and 3.
    std::int32_t newest = value.empty() ? 0 : value.front().tick;
    for (const StateRecord& record : value) newest = std::max(newest, record.tick);
    out.i32(newest);
    for (const StateRecord& record : value) {
        out.varint(record.id >> objectIdShift).varint(record.id & objectCountMask);
        // Widened to 64 bits because two 32-bit ticks can lie further apart than a signed 32-bit
        // value can hold; the difference still fits an unsigned one.
        out.varint(std::uint32_t(std::int64_t(newest) - record.tick));
        put(out, record.changes);
    }
}

void take(WireReader& in, StateRecords& value) {
    value.clear();
    const std::int32_t newest = in.i32();
    while (in.ok() && !in.atEnd()) {
        const std::uint32_t player = in.varint(), count = in.varint();
        const std::int64_t tick = std::int64_t(newest) - in.varint();
        // A player part too large would lose its high bits in the shift below, and a count too
        // large would spill into the player's bits. The tick is checked while still 64 bits wide,
        // before it is narrowed.
        if (player >= 1u << (32 - objectIdShift) || count > objectCountMask || tick < INT32_MIN) in.fail();
        StateRecord record{.id = player << objectIdShift | count, .tick = std::int32_t(tick), .changes = {}};
        take(in, record.changes);
        if (in.ok()) value.push_back(std::move(record));
    }
    // The newest is one of them, as `put` writes it: no two bodies say the same.
    const bool newestIsAmongThem =
        std::ranges::any_of(value, [&](const auto& record) { return record.tick == newest; });
    // An empty list is valid only with the 0 that `put` writes for it.
    if (value.empty() ? newest != 0 : !newestIsAmongThem) in.fail();
    if (!in.ok()) value.clear();
}

std::size_t largestEncoding(const StateRecord& record) {
    // Three varints at their longest, for player, count and age, come to 15 bytes. The newest
    // tick, written once per list, is not included.
    return 3 * longestVarint + encodedSize(record.changes);
}

void frame(WireWriter& out, MessageKind kind, const std::function<void(WireWriter&)>& writeBody) {
    // The length precedes the body, so the body is built apart first; its limit is the most that a
    // 16-bit length can state.
    WireWriter body(0xFFFF);
    writeBody(body);
    if (body.overflowed()) {
        // Leaves the datagram overflowed, so that its sender drops it rather than send half a message.
        out.bytes(std::vector<std::byte>(0x10000 + frameHeader));
        return;
    }
    out.kind(kind).u16(std::uint16_t(body.size())).bytes(body.data());
}

bool forEachMessage(std::span<const std::byte> datagram,
                    const std::function<void(MessageKind, std::span<const std::byte>)>& each) {
    // The framing is checked whole first, so that a broken datagram is dropped whole.
    std::vector<std::pair<MessageKind, std::span<const std::byte>>> messages;
    WireReader in(datagram);
    while (in.ok() && !in.atEnd()) {
        const MessageKind kind = in.kind();
        const std::uint16_t length = in.u16();
        const auto body = in.bytes(length);
        if (in.ok()) messages.emplace_back(kind, body);
    }
    // An empty datagram is refused too. True vouches for the framing only: the bodies have yet to
    // be read.
    if (!in.ok() || messages.empty()) return false;
    for (const auto& [kind, body] : messages) each(kind, body);
    return true;
}

}  // namespace cs::net
