#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include <fmt/core.h>

namespace spdlog {
class logger;
}

namespace cs {

enum class LogLevel { Info, Warning, Error, Silent };

/// One game's log, printed to standard error. Any thread may write to it.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    /// Prints lines from `printFrom` upwards. The listener hears every line, one at a time.
    explicit Log(LogLevel printFrom = LogLevel::Info, Listener listener = {});

    template <class... Args>
    void info(fmt::format_string<Args...> text, Args&&... args) {
        write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> text, Args&&... args) {
        write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> text, Args&&... args) {
        write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
    }
    void write(LogLevel level, std::string_view line);

private:
    std::shared_ptr<spdlog::logger> printer_;
    LogLevel printFrom_;
    Listener listener_;
    std::mutex mutex_;
};

}  // namespace cs
