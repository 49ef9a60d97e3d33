#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/fixed_string.h"
#include "platform/net/player_ref.h"
#include "platform/net/tick_timer.h"
#include "platform/net/wire.h"

namespace cs::net {

/// Raw state of a fixed size, such as a compact car snapshot. `N` is a multiple of 4.
template <std::size_t N>
struct NetBytes {
    static_assert(N % 4 == 0, "networked state keeps to whole words");
    std::array<std::byte, N> bytes{};

    friend bool operator==(const NetBytes&, const NetBytes&) = default;
};

// How each type that networked state and remote calls carry is written. Every `decode` is strict: it fails
// the reader on anything malformed, and leaves the value as it was.

inline void encode(WireWriter& out, std::int32_t value) {
    out.i32(value);
}
inline void decode(WireReader& in, std::int32_t& value) {
    const std::int32_t read = in.i32();
    if (in.ok()) value = read;
}

inline void encode(WireWriter& out, float value) {
    out.f32(value);
}
inline void decode(WireReader& in, float& value) {
    const float read = in.f32();
    if (in.ok()) value = read;
}

inline void encode(WireWriter& out, bool value) {
    out.boolean(value);
}
inline void decode(WireReader& in, bool& value) {
    const bool read = in.boolean();
    if (in.ok()) value = read;
}

inline void encode(WireWriter& out, Vec3 value) {
    out.vec3(value);
}
inline void decode(WireReader& in, Vec3& value) {
    const Vec3 read = in.vec3();
    if (in.ok()) value = read;
}

inline void encode(WireWriter& out, Quat value) {
    out.quat(value);
}
inline void decode(WireReader& in, Quat& value) {
    const Quat read = in.quat();
    if (in.ok()) value = read;
}

inline void encode(WireWriter& out, PlayerRef value) {
    out.i32(value.number());
}
inline void decode(WireReader& in, PlayerRef& value) {
    const std::int32_t read = in.i32();
    if (in.ok()) value = PlayerRef::fromNumber(read);
}

inline void encode(WireWriter& out, TickTimer value) {
    out.i32(value.targetTick());
}
inline void decode(WireReader& in, TickTimer& value) {
    const std::int32_t read = in.i32();
    if (in.ok()) value = TickTimer::atTick(read);
}

/// An i32 count of UTF-8 bytes, the bytes, then zeros up to a multiple of 4.
inline void encode(WireWriter& out, const std::string& value) {
    out.string(value);
}
inline void decode(WireReader& in, std::string& value) {
    std::string read = in.string();
    if (in.ok()) value = std::move(read);
}

/// An i32 count of code points, then `N` u32 code points, the unused ones zero.
template <std::size_t N>
void encode(WireWriter& out, const FixedString<N>& value) {
    out.i32(std::int32_t(value.size()));
    const std::u32string_view codes = value.codes();
    for (std::size_t i = 0; i < N; ++i) out.u32(i < codes.size() ? std::uint32_t(codes[i]) : 0);
}
/// Fails on a count outside 0..N and on a code point that is no scalar value.
template <std::size_t N>
void decode(WireReader& in, FixedString<N>& value) {
    const std::int32_t count = in.i32();
    if (count < 0 || std::size_t(count) > N) in.fail();
    std::u32string codes;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint32_t code = in.u32();
        const bool scalar = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
        if (i < std::size_t(count) && (!scalar || code == 0)) in.fail();
        if (in.ok() && i < std::size_t(count)) codes.push_back(char32_t(code));
    }
    if (in.ok()) value.assign(codes);
}

template <std::size_t N>
void encode(WireWriter& out, const NetBytes<N>& value) {
    out.bytes(value.bytes);
}
template <std::size_t N>
void decode(WireReader& in, NetBytes<N>& value) {
    const auto read = in.bytes(N);
    if (in.ok()) std::copy(read.begin(), read.end(), value.bytes.begin());
}

}  // namespace cs::net
