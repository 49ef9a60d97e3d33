#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/task.h"

namespace cs {

class Application;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;  ///< JSON, if any.
    /// Sent as "Authorization: Bearer ...". Credentials only travel over TLS or within the machine.
    std::string bearer;
    /// The answer carries a secret, or the body does: it is held to the same rule as a bearer token.
    bool secret = false;
};

struct HttpResponse {
    int status = 0;       ///< 0 when nothing was answered.
    std::string body;     ///< Cut off at `HttpLimits::largestAnswer`, which fails the exchange.
    std::string failure;  ///< Why nothing usable came back; empty once the server has answered.

    bool answered() const { return failure.empty(); }
    bool ok() const { return answered() && status >= 200 && status < 300; }
};

/// How long a server may take, and how much it may say. A server that is down, slow or garrulous costs a
/// worker thread at most this long, and never a frame.
struct HttpLimits {
    double connect = 3;                   ///< Seconds to connect.
    double eachRead = 5;                  ///< Seconds that a single read may wait.
    double whole = 10;                    ///< Seconds for the whole exchange, checked as the answer arrives.
    std::size_t largestAnswer = 4 << 20;  ///< Bytes.
};

/// Sends requests from worker threads, and completes them on the game's thread.
class HttpClient {
public:
    HttpClient(Application& application, HttpLimits limits = {}, int workers = 4);
    /// Waits for the requests that are under way; those still queued are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// `done` runs on the game's thread, early in a later frame, whatever happened.
    void send(HttpRequest request, std::function<void(HttpResponse)> done);
    /// The same, for a task to await.
    Task<HttpResponse> fetch(HttpRequest request);

    /// Does the exchange on the calling thread.
    HttpResponse exchange(const HttpRequest& request) const;

private:
    void work();

    Application& application_;
    HttpLimits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace cs
