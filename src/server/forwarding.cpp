#include "server/forwarding.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "server/request_head.h"

namespace cs::server {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::string_view bareHeadEnd = "\n\n";
constexpr std::size_t piece = 64 * 1024;  ///< Bytes read at a time.
/// How long the client may go on sending after its answer, before the connection closes under it.
constexpr auto lingering = 1s;

struct Status {
    int code;
    const char* reason;
    const char* words;
};

namespace status {
constexpr Status malformed{400, "Bad Request", "the request is malformed"};
constexpr Status late{408, "Request Timeout", "the request took too long to arrive"};
constexpr Status unmeasured{411, "Length Required", "the request has to say how long its body is"};
constexpr Status tooLarge{413, "Payload Too Large", "the request is too large"};
constexpr Status addressTooLong{414, "URI Too Long", "the request's address is too long"};
constexpr Status unexpected{417, "Expectation Failed", "the request expects what this server does not do"};
constexpr Status headTooLarge{431, "Request Header Fields Too Large", "the request's head is too large"};
constexpr Status oversized{502, "Bad Gateway", "the server's answer is larger than any it gives"};
constexpr Status unavailable{503, "Service Unavailable", "the server cannot answer now"};
constexpr Status slow{504, "Gateway Timeout", "the server took too long to answer"};
}  // namespace status

/// Answers in the same way as the server behind, and closes.
void refuse(Channel& client, const Status& status) {
    const std::string body = nlohmann::json{{"error", status.words}}.dump();
    const std::string answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n"
        "X-Content-Type-Options: nosniff\r\nCache-Control: no-store\r\n\r\n{}",
        status.code, status.reason, body.size(), body);
    const Deadline by = Clock::now() + lingering;
    if (client.send(answer, by) == Progress::Done) client.finish(by);
}

/// A connection to the server behind the gate, or -1.
int connectInside(const std::filesystem::path& inner) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string& path = inner.native();
    if (path.size() >= sizeof address.sun_path) return -1;
    std::ranges::copy(path, address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (socket >= 0) ::close(socket);
    return -1;
}

/// What one answer takes of the room, for as long as it lives.
class Held {
public:
    explicit Held(AnswerRoom& room) : room_(room) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { room_.giveBack(bytes_); }

    /// Whether the answer may grow to `bytes`.
    bool growTo(std::size_t bytes) {
        if (bytes > bytes_ && !room_.take(bytes - bytes_)) return false;
        bytes_ = std::max(bytes_, bytes);
        return true;
    }

private:
    AnswerRoom& room_;
    std::size_t bytes_ = 0;
};

/// Passes the request on, takes the whole answer, and then gives it to the client as fast as it takes it.
/// So a client that reads slowly holds only its own connection and answer, never a thread of the server
/// behind.
void forward(Channel& client, const std::string& request, const GateOptions& options, AnswerRoom& room) {
    std::string answer;
    Held held(room);
    {
        const int socket = connectInside(options.inner);
        if (socket < 0) return refuse(client, status::unavailable);
        // The server behind is the gate's own: it is waited for, even while the gate stops.
        Channel server(socket, nullptr, -1);
        const Deadline by = Clock::now() + options.answering;
        if (server.send(request, by) != Progress::Done) return refuse(client, status::unavailable);
        for (Progress got; (got = server.receive(answer, piece, by)) != Progress::Ended;) {
            if (got == Progress::Late) return refuse(client, status::slow);
            if (answer.size() > options.largestAnswer) return refuse(client, status::oversized);
            // A small answer always fits, holding no more than the connection's own buffers would: so the
            // answer to a save is never lost for want of room.
            if (answer.size() > piece && !held.growTo(answer.capacity()))
                return refuse(client, status::unavailable);
        }
    }
    if (answer.empty()) return refuse(client, status::unavailable);
    for (std::string_view left = answer; !left.empty(); left.remove_prefix(std::min(piece, left.size()))) {
        if (client.send(left.substr(0, piece), Clock::now() + options.taking) != Progress::Done) return;
    }
    client.finish(Clock::now() + lingering);
}

}  // namespace

void forwardRequest(Channel& client, const std::string& peer, const GateOptions& options, AnswerRoom& room,
                    const std::function<void()>& arrived) {
    const Deadline deadline = Clock::now() + options.deadline;
    if (client.handshake(deadline) != Progress::Done) return;

    std::string received;
    std::size_t end = std::string::npos;
    for (std::size_t searched = 0;;) {
        // Some clients send a blank line or two before a request, which are no part of it.
        std::size_t blank = 0;
        while (received.compare(blank, lineEnd.size(), lineEnd) == 0) blank += lineEnd.size();
        if (blank > 0) {
            received.erase(0, blank);
            searched = 0;
        }
        end = received.find(headEnd, searched);
        // A head ended with lone LFs would wait for its CR LF to the deadline; no line of a head has one.
        if (const std::size_t bare = received.find(bareHeadEnd, searched); bare < end)
            return refuse(client, status::malformed);
        if (end != std::string::npos) break;
        if (received.size() >= options.largestHead) return refuse(client, status::headTooLarge);
        searched = received.size() < headEnd.size() ? 0 : received.size() - headEnd.size() + 1;
        const Progress got = client.receive(received, piece, deadline);
        // A connection that never said a word is only closed: browsers open some ahead of need.
        if (got == Progress::Late && !received.empty()) return refuse(client, status::late);
        if (got != Progress::Done) return;
    }
    end += headEnd.size();
    if (end > options.largestHead) return refuse(client, status::headTooLarge);

    const std::string_view headBytes = std::string_view(received).substr(0, end);
    const std::optional<RequestHead> head = parseHead(headBytes);
    if (!head) return refuse(client, status::malformed);
    switch (longLineIn(headBytes, options.longestLine)) {
        case LongLine::None: break;
        case LongLine::Request: return refuse(client, status::addressTooLong);
        case LongLine::Field: return refuse(client, status::headTooLarge);
    }
    const BodyLength length = bodyLengthOf(*head, options.largestBody);
    switch (length.verdict) {
        case BodyLength::Verdict::Known: break;
        case BodyLength::Verdict::Malformed: return refuse(client, status::malformed);
        case BodyLength::Verdict::Unmeasured: return refuse(client, status::unmeasured);
        case BodyLength::Verdict::TooLarge: return refuse(client, status::tooLarge);
    }
    const std::optional<bool> waits = waitsToContinue(*head);
    if (!waits) return refuse(client, status::unexpected);

    std::string body = received.substr(end);
    if (*waits && body.size() < length.bytes &&
        client.send("HTTP/1.1 100 Continue\r\n\r\n", deadline) != Progress::Done) {
        return;
    }
    while (body.size() < length.bytes) {
        const Progress got = client.receive(body, std::min(piece, length.bytes - body.size()), deadline);
        if (got == Progress::Late) return refuse(client, status::late);
        if (got != Progress::Done) return;
    }
    body.resize(length.bytes);  // Whatever came after it is not for this connection, which closes.
    arrived();

    forward(client,
            forwardedHead(*head, body.size(),
                          {{std::string(peerField), peer}, {std::string(keyField), options.key}}) +
                body,
            options, room);
}

}  // namespace cs::server
