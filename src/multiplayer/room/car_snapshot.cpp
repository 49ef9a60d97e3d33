/*
 * Turns a car's snapshot into a fixed run of bytes and back, and refuses what is out of range on
 * reading. `pack` and `unpack` go through the fields in the same order, with `Packer` and
 * `Unpacker` as cursors that must agree width for width: 12 bytes of position, 6 of rotation, 6 of
 * velocity, 2 of steer, 4 of spin, then one each for smoke and `placings`. A change to one side
 * needs the same change to the other.
 */
#include "multiplayer/room/car_snapshot.h"

#include <bit>
#include <cmath>

namespace cs {

namespace {

// Fixed-point steps.
constexpr float velocityStep = 0.01f;  // m/s
constexpr float steerStep = 0.01f;     // Degrees.
constexpr float spinStep = 0.05f;      // Radians per second.
constexpr int rotationBits = 15;
constexpr float rotationRange = 0.70710678f;  // The three smallest parts of a unit quaternion lie within it.

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Writes the low byte first at a moving cursor. It does not check the end of the span, so the
// caller provides room for all it writes.
class Packer {
public:
    explicit Packer(std::span<std::byte> out) : out_(out) {}

    void u8(std::uint8_t value) { out_[at_++] = std::byte(value); }
    void u16(std::uint16_t value) {
        u8(value & 0xff);
        u8(value >> 8);
    }
    void u32(std::uint32_t value) {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    // Saturates at 32767 steps either way instead of wrapping: with a step of 0.01 that is 327.67,
    // past the limits for speed and steer. 12.34 m/s goes out as 1234.
    void fixed(float value, float step) {
        u16(std::uint16_t(std::int16_t(std::clamp(std::round(value / step), -32767.0f, 32767.0f))));
    }

private:
    std::span<std::byte> out_;
    std::size_t at_ = 0;
};

class Unpacker {
public:
    explicit Unpacker(std::span<const std::byte> in) : in_(in) {}

    std::uint8_t u8() { return std::uint8_t(in_[at_++]); }
    std::uint16_t u16() {
        // Read in a statement of its own: the operands of `|` have no fixed order of evaluation,
        // and both reads move the cursor.
        const std::uint16_t low = u8();
        return std::uint16_t(low | u8() << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        return low | std::uint32_t(u16()) << 16;
    }
    float fixed(float step) { return static_cast<float>(std::int16_t(u16())) * step; }

private:
    std::span<const std::byte> in_;
    std::size_t at_ = 0;
};

/// The largest part is left out and named by its place; the sign is chosen so that it is positive.
std::uint64_t packRotation(Quat q) {
    q = glm::normalize(q);
    const float parts[] = {q.w, q.x, q.y, q.z};
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        if (std::abs(parts[i]) > std::abs(parts[largest])) largest = i;
    }
    // q and -q are the same rotation, so flipping every sign loses nothing, and the reader can
    // take the positive root for the part left out.
    const float sign = parts[largest] < 0 ? -1.0f : 1.0f;
    constexpr float levels = (1 << rotationBits) - 1;
    std::uint64_t packed = std::uint64_t(largest);
    int shift = 2;
    for (int i = 0; i < 4; ++i) {
        if (i == largest) continue;
        // Maps -0.7071..0.7071 onto 0..32767. For the identity, w is left out and each zero
        // becomes 16383.5, rounded to 16384, which reads back as about 0.00002.
        const float unit = std::clamp((sign * parts[i] / rotationRange + 1) / 2, 0.0f, 1.0f);
        packed |= std::uint64_t(std::lround(unit * levels)) << shift;
        shift += rotationBits;
    }
    return packed;
}

std::optional<Quat> unpackRotation(std::uint64_t packed) {
    constexpr float levels = (1 << rotationBits) - 1;
    const int largest = int(packed & 3);
    float parts[4];
    float sum = 0;
    int shift = 2;
    for (int i = 0; i < 4; ++i) {
        if (i == largest) continue;
        const auto level = static_cast<float>((packed >> shift) & ((1u << rotationBits) - 1));
        parts[i] = (level / levels * 2 - 1) * rotationRange;
        sum += parts[i] * parts[i];
        shift += rotationBits;
    }
    // Three parts of up to 0.7071 each can have squares that add up to 1.5, which no unit
    // quaternion has. The small allowance is for rounding, and the `max` below keeps the root real
    // within it.
    if (sum > 1.0001f) return std::nullopt;
    parts[largest] = std::sqrt(std::max(0.0f, 1 - sum));
    return glm::normalize(Quat(parts[0], parts[1], parts[2], parts[3]));
}

}  // namespace

bool plausible(const CarSnapshot& s) {
    using namespace snapshot_limits;
    const float length = glm::length(s.rotation);
    // The position is limited on each axis, the velocity by its length.
    return finite(s.position) && finite(s.velocity) && std::isfinite(length) &&
           std::abs(length - 1) < 0.01f && std::isfinite(s.steer) && std::isfinite(s.wheelSpin[0]) &&
           std::isfinite(s.wheelSpin[1]) &&
           glm::all(glm::lessThanEqual(glm::abs(s.position), Vec3(farthest))) &&
           glm::length(s.velocity) <= fastest && std::abs(s.steer) <= widestSteer &&
           std::abs(s.wheelSpin[0]) <= fastestSpin && std::abs(s.wheelSpin[1]) <= fastestSpin;
}

std::array<std::byte, packedSnapshotSize> pack(const CarSnapshot& s) {
    std::array<std::byte, packedSnapshotSize> bytes{};
    Packer out(bytes);
    for (int i = 0; i < 3; ++i) out.u32(std::bit_cast<std::uint32_t>(s.position[i]));
    const std::uint64_t rotation = packRotation(s.rotation);
    out.u16(rotation & 0xffff);
    out.u32(std::uint32_t(rotation >> 16));
    for (int i = 0; i < 3; ++i) out.fixed(s.velocity[i], velocityStep);
    out.fixed(s.steer, steerStep);
    for (const float spin : s.wheelSpin) out.fixed(spin, spinStep);
    out.u8(std::uint8_t((s.smoke[0] ? 1 : 0) | (s.smoke[1] ? 2 : 0)));
    out.u8(s.placings);
    return bytes;
}

std::optional<CarSnapshot> unpack(std::span<const std::byte> bytes) {
    // Checked before any read, since `Unpacker` does not check bounds itself.
    if (bytes.size() != packedSnapshotSize) return std::nullopt;
    Unpacker in(bytes);
    CarSnapshot s;
    for (int i = 0; i < 3; ++i) s.position[i] = std::bit_cast<float>(in.u32());
    const std::uint64_t low = in.u16();
    const std::optional<Quat> rotation = unpackRotation(low | std::uint64_t(in.u32()) << 16);
    if (!rotation) return std::nullopt;
    s.rotation = *rotation;
    for (int i = 0; i < 3; ++i) s.velocity[i] = in.fixed(velocityStep);
    s.steer = in.fixed(steerStep);
    for (float& spin : s.wheelSpin) spin = in.fixed(spinStep);
    const std::uint8_t flags = in.u8();
    if (flags > 3) return std::nullopt;
    s.smoke = {(flags & 1) != 0, (flags & 2) != 0};
    s.placings = in.u8();
    // The position came as raw float bits and may be NaN or infinite, and the fixed-point fields
    // can hold more than the limits allow.
    if (!plausible(s)) return std::nullopt;
    return s;
}

}  // namespace cs
