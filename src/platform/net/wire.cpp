/*
 * Writes and reads the fields of a message one after another, low byte first, with matching
 * methods on both sides. Failure sticks: the writer turns down whatever follows a field that did
 * not fit, and the reader gives defaults after a bad one, so a caller can chain its calls and
 * check once at the end. `room` and `need` do the bounds checks before the buffer is touched.
 */
#include "platform/net/wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace cs::net {

namespace {

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
constexpr std::size_t padded(std::size_t count) {
    return (count + 3) / 4 * 4;
}

/// Quaternions that travel are of unit length, give or take what single precision loses.
constexpr float unitTolerance = 1e-2f;

}  // namespace

bool WireWriter::room(std::size_t count) {
    // The flag is tested as well as the size, so a small field after one that did not fit is
    // refused too and the message gets no hole in its middle.
    if (overflowed_ || data_.size() + count > capacity_) {
        overflowed_ = true;
        return false;
    }
    return true;
}

WireWriter& WireWriter::u8(std::uint8_t value) {
    if (room(1)) data_.push_back(std::byte(value));
    return *this;
}

WireWriter& WireWriter::u16(std::uint16_t value) {
    if (room(2)) {
        data_.push_back(std::byte(value & 0xFF));
        data_.push_back(std::byte(value >> 8));
    }
    return *this;
}

WireWriter& WireWriter::u32(std::uint32_t value) {
    if (room(4)) {
        for (int shift = 0; shift < 32; shift += 8) data_.push_back(std::byte((value >> shift) & 0xFF));
    }
    return *this;
}

WireWriter& WireWriter::f32(float value) {
    return u32(std::bit_cast<std::uint32_t>(value));
}

WireWriter& WireWriter::vec3(Vec3 value) {
    return f32(value.x).f32(value.y).f32(value.z);
}

WireWriter& WireWriter::quat(Quat value) {
    // On the wire w comes last, though the constructor that the reader calls takes it first.
    return f32(value.x).f32(value.y).f32(value.z).f32(value.w);
}

WireWriter& WireWriter::bytes(std::span<const std::byte> data) {
    if (room(data.size())) data_.insert(data_.end(), data.begin(), data.end());
    return *this;
}

WireWriter& WireWriter::string(std::string_view utf8) {
    // Asks for the count, text and padding together, so a string that does not fit leaves nothing
    // of itself behind.
    if (!room(4 + padded(utf8.size())) || utf8.size() > std::size_t(INT32_MAX)) {
        overflowed_ = true;
        return *this;
    }
    i32(std::int32_t(utf8.size()));
    bytes(std::as_bytes(std::span(utf8.data(), utf8.size())));
    for (std::size_t i = utf8.size(); i < padded(utf8.size()); ++i) u8(0);
    return *this;
}

WireWriter& WireWriter::name(std::string_view utf8) {
    return blob(std::as_bytes(std::span(utf8.data(), utf8.size())));
}

WireWriter& WireWriter::blob(std::span<const std::byte> data) {
    // The count has 16 bits, so a longer blob overflows the writer even where its capacity would
    // allow it.
    if (data.size() > 0xFFFF || !room(2 + data.size())) {
        overflowed_ = true;
        return *this;
    }
    return u16(std::uint16_t(data.size())).bytes(data);
}

WireWriter& WireWriter::varint(std::uint32_t value) {
    // 300 goes out as 0xAC 0x02: its low 7 bits, 0x2C, with the top bit set, then 300 >> 7 = 2.
    while (value >= 0x80) {
        u8(std::uint8_t(value & 0x7F) | 0x80);
        value >>= 7;
    }
    return u8(std::uint8_t(value));
}

bool WireReader::need(std::size_t count) {
    // `at_` never passes the end, so the subtraction cannot wrap, whereas adding a huge `count` to
    // `at_` could.
    if (failed_ || data_.size() - at_ < count) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t WireReader::u8() {
    if (!need(1)) return 0;
    return std::uint8_t(data_[at_++]);
}

std::uint16_t WireReader::u16() {
    if (!need(2)) return 0;
    const auto value = std::uint16_t(std::uint16_t(data_[at_]) | std::uint16_t(data_[at_ + 1]) << 8);
    at_ += 2;
    return value;
}

std::uint32_t WireReader::u32() {
    if (!need(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(data_[at_ + i]) << (8 * i);
    at_ += 4;
    return value;
}

float WireReader::f32() {
    const float value = std::bit_cast<float>(u32());
    if (!std::isfinite(value)) {
        failed_ = true;
        return 0;
    }
    // After an earlier failure `u32` gives 0, which is finite, so the flag still has to be looked
    // at.
    return failed_ ? 0 : value;
}

bool WireReader::boolean() {
    const std::uint32_t word = u32();
    if (word > 1) failed_ = true;
    return !failed_ && word == 1;
}

Vec3 WireReader::vec3() {
    // Declarators are initialised from left to right; as arguments of one function call, the three
    // reads could run in any order.
    const float x = f32(), y = f32(), z = f32();
    return failed_ ? Vec3{} : Vec3{x, y, z};
}

Quat WireReader::quat() {
    const float x = f32(), y = f32(), z = f32(), w = f32();
    const Quat value{w, x, y, z};
    // A length of 1.005 passes and is scaled to 1, while 1.02 fails. A failed read gives the
    // identity, not a zero quaternion that could not be normalised.
    if (failed_ || std::abs(glm::length(value) - 1) > unitTolerance) {
        failed_ = true;
        return Quat{1, 0, 0, 0};
    }
    return glm::normalize(value);
}

std::span<const std::byte> WireReader::bytes(std::size_t count) {
    if (!need(count)) return {};
    // A view into the message, not a copy: it must not outlive the buffer given to the reader.
    const auto taken = data_.subspan(at_, count);
    at_ += count;
    return taken;
}

std::string WireReader::string(std::size_t longest) {
    const std::int32_t count = i32();
    // The sign is tested before the cast, which would turn -1 into a huge size. The padding is
    // counted in, so text whose padding is cut off fails here.
    if (failed_ || count < 0 || std::size_t(count) > longest || !need(padded(std::size_t(count)))) {
        failed_ = true;
        return {};
    }
    const auto text = bytes(std::size_t(count));
    std::string value(reinterpret_cast<const char*>(text.data()), text.size());
    // A text of 5 bytes is followed by 3 bytes of padding, which are consumed here so that the
    // next field starts in the right place.
    for (const std::byte pad : bytes(padded(value.size()) - value.size())) {
        if (pad != std::byte(0)) failed_ = true;
    }
    if (!isValidUtf8(value)) failed_ = true;
    return failed_ ? std::string() : value;
}

std::string WireReader::name(std::size_t longest) {
    const auto text = blob(longest);
    std::string value(reinterpret_cast<const char*>(text.data()), text.size());
    if (!isValidUtf8(value)) failed_ = true;
    return failed_ ? std::string() : value;
}

std::span<const std::byte> WireReader::blob(std::size_t longest) {
    const std::uint16_t count = u16();
    // A count above `longest` fails even if the bytes are there.
    if (count > longest) failed_ = true;
    return failed_ ? std::span<const std::byte>() : bytes(count);
}

std::uint32_t WireReader::varint() {
    constexpr int longest = 5;
    std::uint32_t value = 0;
    for (int at = 0; at < longest; ++at) {
        const std::uint8_t byte = u8();
        const std::uint32_t bits = byte & 0x7F;
        // The fifth byte holds only the top 4 bits; a last byte of 0 would be a longer form than needed.
        if (failed_ || (at == longest - 1 && bits > 0x0F) || (at > 0 && byte == 0)) break;
        // 0xAC 0x02 gives 0x2C, then 2 << 7 = 256 on top: 300.
        value |= bits << (7 * at);
        if ((byte & 0x80) == 0) return value;
    }
    // Reached by a break, or by a fifth byte whose top bit still announces another.
    failed_ = true;
    return 0;
}

// The lead byte gives the sequence's length, its first bits and the lowest code that needs that
// length; each following byte adds 6 bits. 0xE2 0x82 0xAC becomes 0x20AC. Empty text is valid.
bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        std::size_t length = 0;
        char32_t code = 0, lowest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused before its missing bytes are
        // read.
        if (size - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            code = code << 6 | (bytes[i + k] & 0x3F);
        }
        // 0xC0 0xAF would decode to 0x2F, which is below 0x80 and so has a shorter form.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace cs::net
