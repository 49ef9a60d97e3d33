#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace cs {

/// What the game asks of the machine around it. This one stands in when there is no window.
class Host {
public:
    virtual ~Host() = default;

    virtual bool openUrl(const std::string& /*url*/) { return true; }
    virtual std::string clipboard() { return clipboard_; }
    virtual void setClipboard(const std::string& text) { clipboard_ = text; }

private:
    std::string clipboard_;
};

class Log;

/// The running program, as components see it.
class Application {
public:
    Application(Log& log, Host* host) : log_(log), host_(host ? *host : standIn_) {}

    /// Frames a second that the main loop keeps to; 0 leaves it to the display.
    int targetFrameRate = 0;

    /// Ends the game after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// Opens a web address in the browser. Anything but http and https is refused.
    void openUrl(const std::string& url);
    std::string clipboard() { return host_.clipboard(); }
    void setClipboard(const std::string& text) { host_.setClipboard(text); }

    /// Has `completion` run on the game's thread, early in the next frame. Any thread may call it.
    void post(std::function<void()> completion);

private:
    friend class Engine;

    void runCompletions();

    Log& log_;
    Host standIn_;
    Host& host_;
    bool quitting_ = false;
    std::mutex mutex_;
    std::vector<std::function<void()>> completions_;
};

}  // namespace cs
