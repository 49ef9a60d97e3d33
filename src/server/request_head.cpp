/*
 * Turns the raw head of an HTTP/1 request into its parts, judges the body's length and any
 * expectation from them, and writes a new head for the server behind. parseHead cuts the text into
 * lines, checks them and copies them into a RequestHead; the later functions ask that copy through
 * valuesOf, which matches names in any case. longLineIn works on the raw bytes and needs no parsed
 * head. Input that breaks the rules comes back as an empty optional or a verdict, not as an
 * exception.
 */
#include "server/request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <span>

#include <fmt/format.h>

namespace cs::server {

namespace {

constexpr std::string_view lineEnd = "\r\n";

// The bytes go through unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char above 0x7f can be.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool isTokenCharacter(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The test for an empty text is needed because all_of is true of an empty range; without it, a
// field line such as ": x" would pass with no name.
bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isTokenCharacter);
}

/// Control characters have no place in a head; a tab does, between the words of a value.
bool isClean(std::string_view text, bool tabsAllowed) {
    return std::ranges::none_of(text, [tabsAllowed](unsigned char c) {
        return (c < 0x20 && !(tabsAllowed && c == '\t')) || c == 0x7f;
    });
}

// A text of nothing but blanks returns early, since substr with npos as its start would throw.
// Past that test, find_last_not_of is sure to find something.
std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whatever follows the second space is taken as the version. "GET /a b HTTP/1.1" gives the version
// "b HTTP/1.1", which matches neither accepted text, so the line is refused.
std::optional<RequestHead> parseRequestLine(std::string_view line) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
    RequestHead head{.method = std::string(line.substr(0, first)),
                     .target = std::string(line.substr(first + 1, second - first - 1)),
                     .version = std::string(line.substr(second + 1))};
    if (!isToken(head.method) || head.target.empty() || head.target.find(' ') != std::string::npos ||
        !isClean(head.target, false) || (head.version != "HTTP/1.1" && head.version != "HTTP/1.0")) {
        return std::nullopt;
    }
    return head;
}

/// The names that a field lists, separated by commas, as `Connection` lists those that go no further.
std::vector<std::string_view> listed(std::string_view value) {
    std::vector<std::string_view> names;
    while (!value.empty()) {
        const std::size_t comma = std::min(value.find(','), value.size());
        if (const std::string_view name = withoutBlanks(value.substr(0, comma)); !name.empty())
            names.push_back(name);
        // The step over the comma is capped at what is left, since remove_prefix past the end is
        // undefined. "a, ,b" yields a and b; the blank item is skipped.
        value.remove_prefix(std::min(comma + 1, value.size()));
    }
    return names;
}

}  // namespace

std::vector<std::string_view> RequestHead::valuesOf(std::string_view name) const {
    std::vector<std::string_view> values;
    for (const auto& [field, value] : fields) {
        if (sameName(field, name)) values.push_back(value);
    }
    return values;
}

std::optional<RequestHead> parseHead(std::string_view head) {
    if (!head.ends_with("\r\n\r\n")) return std::nullopt;
    // Both line ends go, or the loop below would add two empty lines, which the field check would
    // refuse for want of a colon.
    head.remove_suffix(2 * lineEnd.size());

    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = head.find(lineEnd, start);
        lines.push_back(head.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + lineEnd.size();
    }
    // A lone CR or LF would end a line for some readers and not for others.
    for (const std::string_view line : lines) {
        if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    }

    std::optional<RequestHead> parsed = parseRequestLine(lines.front());
    if (!parsed) return std::nullopt;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::size_t colon = line.find(':');
        // No space may come before the colon, and a line that starts with one would continue the last.
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return std::nullopt;
        const std::string_view value = withoutBlanks(line.substr(colon + 1));
        if (!isClean(value, true)) return std::nullopt;
        // Both views are copied into strings, so the result does not depend on the caller's
        // buffer. A repeated name becomes a further field, which lets bodyLengthOf compare the
        // values.
        parsed->fields.emplace_back(line.substr(0, colon), value);
    }
    return parsed;
}

LongLine longLineIn(std::string_view head, std::size_t longest) {
    for (LongLine line = LongLine::Request; !head.empty(); line = LongLine::Field) {
        const std::size_t end = std::min(head.find(lineEnd), head.size());
        // An unfinished line counts as if its CR LF were there. With longest at 16, "GET /
        // HTTP/1.1" passes at 14 + 2 bytes, and a line of 15 is reported.
        if (end + lineEnd.size() > longest) return line;
        head.remove_prefix(std::min(end + lineEnd.size(), head.size()));
    }
    return LongLine::None;
}

BodyLength bodyLengthOf(const RequestHead& head, std::size_t largest) {
    using enum BodyLength::Verdict;
    if (!head.valuesOf("Transfer-Encoding").empty()) return {Unmeasured};
    std::optional<std::string_view> given;
    for (const std::string_view value : head.valuesOf("Content-Length")) {
        // Two lengths that differ leave the body's end to whoever reads it: a way to slip one request in
        // after another.
        if (given && *given != value) return {Malformed};
        given = value;
    }
    if (!given) return {Known, 0};
    if (given->empty() || !std::ranges::all_of(*given, [](unsigned char c) { return std::isdigit(c); }))
        return {Malformed};
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), bytes);
    // The text holds nothing but digits by now, so an error from from_chars means a number that
    // overflows std::size_t. It shares its verdict with a number that fits but exceeds largest.
    if (error != std::errc() || bytes > largest) return {TooLarge};
    return {Known, bytes};
}

std::optional<bool> waitsToContinue(const RequestHead& head) {
    const std::vector<std::string_view> expected = head.valuesOf("Expect");
    if (expected.empty() || head.version == "HTTP/1.0") return false;
    if (expected.size() == 1 && sameName(expected.front(), "100-continue")) return true;
    // Reached by an unknown expectation and also by several Expect fields at once, even if they
    // all say 100-continue.
    return std::nullopt;
}

std::string forwardedHead(const RequestHead& head, std::size_t bodyBytes,
                          const std::vector<std::pair<std::string, std::string>>& extra) {
    // So do ranges: the server behind would build a copy of the answer for each one asked for, and nothing
    // here is large enough to be fetched in parts.
    std::vector<std::string_view> dropped = {
        "Connection",        "Keep-Alive", "Proxy-Connection", "TE",    "Upgrade",
        "Transfer-Encoding", "Expect",     "Content-Length",   "Range", "If-Range"};
    // Names that the client's Connection field lists are dropped too: "Connection: close, X-Hop"
    // also removes X-Hop. The views in dropped point into head and extra, which outlive this call.
    for (const std::string_view value : head.valuesOf("Connection"))
        std::ranges::copy(listed(value), std::back_inserter(dropped));
    for (const auto& [name, value] : extra) dropped.push_back(name);

    std::string forwarded = fmt::format("{} {} HTTP/1.1\r\n", head.method, head.target);
    for (const auto& [name, value] : head.fields) {
        if (std::ranges::none_of(dropped,
                                 [&name = name](std::string_view gone) { return sameName(name, gone); }))
            forwarded += fmt::format("{}: {}\r\n", name, value);
    }
    for (const auto& [name, value] : extra) forwarded += fmt::format("{}: {}\r\n", name, value);
    forwarded += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", bodyBytes);
    return forwarded;
}

}  // namespace cs::server
