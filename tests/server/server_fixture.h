#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/server.h"
#include "support/server_client.h"
#include "support/temp_folder.h"

namespace cs {

/// A real server on a loopback port of its own, whose clock moves only when the test says so.
class ServerTest : public testing::Test {
protected:
    using json = nlohmann::json;

    ServerTest() : port(server.start()) {}

    /// Moves the server's clock on.
    void later(std::chrono::seconds seconds) { now += seconds.count(); }

    server::ServerOptions options() {
        using namespace std::chrono_literals;
        return {.folder = folder.path(),
                .version = "1.4.0",
                // Every player of these tests comes from loopback, many at once.
                .connectionsPerAddress = 64,
                .deadline = 1s,
                .signUpsPerHour = 1000,
                .cheapPasswords = true,
                .now = [this] {
                    return std::chrono::system_clock::time_point(std::chrono::seconds(now.load()));
                }};
    }

    TempFolder folder;
    std::atomic<std::int64_t> now{1'800'000'000};
    std::vector<std::string> errors;
    Log log{LogLevel::Silent, [this](LogLevel level, std::string_view line) {
                if (level == LogLevel::Error) errors.emplace_back(line);
            }};
    server::Server server{log, options()};
    const int port;
    ServerClient client{port};
};

}  // namespace cs
