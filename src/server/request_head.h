#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cs::server {

/// The request line and header fields of an HTTP/1 request, as the client sent them.
struct RequestHead {
    std::string method;
    std::string target;
    std::string version;  ///< "HTTP/1.0" or "HTTP/1.1".
    std::vector<std::pair<std::string, std::string>> fields;

    /// The values of every field of that name, in order; names are matched without regard to case.
    std::vector<std::string_view> valuesOf(std::string_view name) const;
};

/// Reads `head`, the bytes up to and including the blank line that ends it. Null unless it is plain HTTP/1:
/// a request line of a method, a target and a version, then `name: value` lines, each ended by CR LF, with
/// no folded lines and no control characters.
std::optional<RequestHead> parseHead(std::string_view head);

/// Which line of a head is too long, if any.
enum class LongLine { None, Request, Field };

/// The first line of `head` that has more than `longest` bytes, its CR LF included.
LongLine longLineIn(std::string_view head, std::size_t longest);

/// How long a request's body is, by its head.
struct BodyLength {
    enum class Verdict { Known, Malformed, Unmeasured, TooLarge };

    Verdict verdict;
    std::size_t bytes = 0;
};

/// The body's length as `Content-Length` gives it, 0 without one. A body sent in chunks is `Unmeasured`;
/// one beyond `largest` bytes is `TooLarge`.
BodyLength bodyLengthOf(const RequestHead& head, std::size_t largest);

/// Whether the client waits to hear "100 Continue" before it sends the body; null if it expects something
/// that no server here gives.
std::optional<bool> waitsToContinue(const RequestHead& head);

/// `head` again for the server behind the gate: one request on a connection that closes after it, with the
/// body's length, and `extra` fields in place of any that the client sent under those names. The fields that
/// are only about the client's connection are left out, and so are requests for parts of the answer.
std::string forwardedHead(const RequestHead& head, std::size_t bodyBytes,
                          const std::vector<std::pair<std::string, std::string>>& extra);

}  // namespace cs::server
