/*
 * Passes each line to the listener and, from a chosen level up, to standard error, one line at a
 * time.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace cs {

Log::Log(LogLevel printFrom, Listener listener)
    : printer_(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())),
      printFrom_(printFrom),
      listener_(std::move(listener)) {
    printer_->set_pattern("%T %^%l%$: %v");
}

void Log::write(LogLevel level, std::string_view line) {
    // Held during the listener's call too, so a listener must not write to the same log: the mutex
    // is not recursive.
    const std::lock_guard lock(mutex_);
    if (listener_) listener_(level, line);
    if (level < printFrom_) return;
    const auto printed = level == LogLevel::Info      ? spdlog::level::info
                         : level == LogLevel::Warning ? spdlog::level::warn
                                                      : spdlog::level::err;
    printer_->log(printed, line);
}

}  // namespace cs
