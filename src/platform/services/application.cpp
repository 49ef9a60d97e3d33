/*
 * Passes web addresses to the host after checking their scheme, and queues completions under a
 * mutex until `runCompletions` runs them.
 */
#include "platform/services/application.h"

#include "platform/core/log.h"

namespace cs {

void Application::openUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        log_.warning("Not a web address: '{}'", url);
    } else if (host_.openUrl(url)) {
        log_.info("Opened {}", url);
    } else {
        log_.warning("No browser could open {}", url);
    }
}

void Application::post(std::function<void()> completion) {
    const std::lock_guard lock(mutex_);
    completions_.push_back(std::move(completion));
}

void Application::runCompletions() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        // Taking the whole queue releases the lock before anything runs, so a completion may
        // itself call `post`; what it adds waits for the next call.
        due.swap(completions_);
    }
    for (const auto& completion : due) {
        try {
            completion();
        } catch (const std::exception& error) {
            log_.error("A completion failed: {}", error.what());
        }
    }
}

}  // namespace cs
