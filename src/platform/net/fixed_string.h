#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/utf8.h"

namespace cs::net {

/// Text of at most `N` code points, kept in a fixed size: a count, then `N` code points. Longer text is cut.
template <std::size_t N>
class FixedString {
public:
    static constexpr std::size_t capacity = N;

    FixedString() = default;
    FixedString(std::string_view utf8) { assign(decodeUtf8(utf8)); }
    FixedString(const char* utf8) : FixedString(std::string_view(utf8)) {}
    FixedString(const std::string& utf8) : FixedString(std::string_view(utf8)) {}

    std::string str() const { return encodeUtf8(codes()); }
    std::u32string_view codes() const { return {codes_, count_}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    /// Takes the first `N` code points.
    void assign(std::u32string_view codes) {
        count_ = std::min(codes.size(), N);
        std::fill(std::begin(codes_), std::end(codes_), U'\0');
        std::copy_n(codes.begin(), count_, codes_);
    }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.codes() == b.codes(); }

private:
    std::size_t count_ = 0;
    char32_t codes_[N] = {};
};

}  // namespace cs::net
