/*
 * Performs HTTP requests on worker threads and delivers the results on the game's thread. `send`
 * queues a job, a worker carries out the exchange and posts the callback to `Application`, and
 * `fetch` wraps that for coroutines. An exchange that fails yields a response with `failure` set.
 * `mutex_` guards the queue and the stopping flag, and the application has to outlive this client,
 * because workers post to it until they are joined.
 */
#include "platform/services/http_client.h"

#include <chrono>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/services/application.h"
#include "platform/services/web_address.h"

namespace cs {

namespace {

using Seconds = std::chrono::duration<double>;

// Turns 0.25 into 250000; anything below a microsecond is cut off.
std::chrono::microseconds micro(double seconds) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Seconds(seconds));
}

HttpResponse failed(std::string why) {
    return {.failure = std::move(why)};
}

}  // namespace

HttpClient::HttpClient(Application& application, HttpLimits limits, int workers)
    : application_(application), limits_(limits) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Requests still queued are dropped, and their callbacks never run.
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, which the workers need in order to wake. An exchange under way is
    // waited for, so this can take as long as its time limits allow.
    for (std::thread& worker : workers_) worker.join();
}

void HttpClient::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    {
        const std::lock_guard lock(mutex_);
        queue_.emplace_back([this, request = std::move(request), done = std::move(done)]() mutable {
            // The capture calls `exchange` here on the worker, before `post` is entered; only
            // `done` runs on the game's thread.
            application_.post([done = std::move(done), response = exchange(request)]() mutable {
                done(std::move(response));
            });
        });
    }
    wake_.notify_one();
}

Task<HttpResponse> HttpClient::fetch(HttpRequest request) {
    struct Outcome {
        std::optional<HttpResponse> response;
    };
    // Shared with the callback, so a response that arrives after the coroutine was destroyed still
    // has somewhere to go.
    const auto outcome = std::make_shared<Outcome>();
    send(std::move(request), [outcome](HttpResponse response) { outcome->response = std::move(response); });
    // The wait is named, and holds a plain pointer into the frame, which outlives it: g++ 12 copies a
    // temporary awaited object byte for byte.
    Wait arrival = waitUntil([seen = outcome.get()] { return seen->response.has_value(); });
    co_await arrival;
    co_return std::move(*outcome->response);
}

void HttpClient::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The condition also covers spurious wake-ups and a notification sent while no worker
            // was waiting.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs outside the lock, so a slow request holds up neither `send` nor the other workers.
        job();
    }
}

HttpResponse HttpClient::exchange(const HttpRequest& request) const {
    const std::optional<WebAddress> address = WebAddress::parse(request.url);
    if (!address) return failed(fmt::format("'{}' is not a web address", request.url));
    // Decided before any connection is opened, so a refused request sends nothing.
    if ((request.secret || !request.bearer.empty()) && !address->keepsSecrets()) {
        return failed(fmt::format("credentials go to {} only over https", address->host));
    }

    httplib::Client client(address->origin());
    client.set_connection_timeout(micro(limits_.connect));
    // Limits each read, not the whole answer; a server that trickles data is stopped by the
    // receiver below.
    client.set_read_timeout(micro(limits_.eachRead));
    client.set_write_timeout(micro(limits_.eachRead));
    client.set_keep_alive(false);
    // A redirect could lead to an address that has not passed the check above, so a 3xx is
    // returned as it is.
    client.set_follow_location(false);
    client.enable_server_certificate_verification(true);

    httplib::Request outgoing;
    outgoing.method = request.method;
    outgoing.path = address->target;
    outgoing.body = request.body;
    if (!request.body.empty()) outgoing.set_header("Content-Type", "application/json");
    if (!request.bearer.empty()) outgoing.set_header("Authorization", "Bearer " + request.bearer);

    HttpResponse response;
    const auto start = std::chrono::steady_clock::now();
    bool tooLong = false;
    bool tooSlow = false;
    outgoing.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        tooSlow = std::chrono::steady_clock::now() - start > Seconds(limits_.whole);
        // Tested before appending: with a limit of 1000 bytes, 900 held and 200 arriving are
        // refused. Returning false makes the library abandon the transfer.
        tooLong = response.body.size() + length > limits_.largestAnswer;
        if (tooSlow || tooLong) return false;
        response.body.append(data, length);
        return true;
    };

    httplib::Response incoming;
    httplib::Error error = httplib::Error::Success;
    const bool sent = client.send(outgoing, incoming, error);
    // These flags come before `sent`, because stopping the receiver also makes `send` fail, with a
    // less telling error.
    if (tooLong) return failed("the answer is too long");
    if (tooSlow) return failed("the server took too long");
    if (!sent) return failed(httplib::to_string(error));
    response.status = incoming.status;
    return response;
}

}  // namespace cs
