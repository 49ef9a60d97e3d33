#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "app/embedded_server.h"
#include "platform/render/texture.h"
#include "platform/services/frame_pacer.h"
#include "platform/services/window.h"
#include "playtest/browser.h"
#include "playtest/driver.h"
#include "playtest/player.h"

namespace cs::playtest {

struct Options {
    std::filesystem::path dataFolder;  ///< If empty, a temporary one.
    std::string server;
    Size size{1280, 720};
    bool touch = false;
    bool realtime = false;
    bool window = false;
    AudioOutput audio = AudioOutput::None;  ///< A window in real time uses the speakers anyway.
    LogLevel printLogFrom = LogLevel::Info;
};

/// An empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The real game, played a fixed frame at a time.
class Playthrough {
public:
    static constexpr int framesPerSecond = 60;

    explicit Playthrough(Options options);

    Engine& engine() { return engine_; }
    Player& player() { return player_; }
    Driver& driver() { return driver_; }
    Browser& browser() { return browser_; }

    /// Enters the boot scene, unless that has happened.
    void boot();
    /// Throws `Failure` if the game has quit, or logs an error that is not allowed.
    void playFrame();
    /// From now on, frames keep to the wall clock, or no longer do.
    void keepToWallClock(bool on);
    /// The frames played since the start, each 1/60 s of game time.
    std::int64_t framesPlayed() const { return framesPlayed_; }
    /// Ends the game as closing its window does.
    void finish();

    /// Draws the current frame, with or without a window.
    Bitmap screenshot();

    /// From now on, errors that contain `text` are expected.
    void allow(std::string text);
    /// Throws `Failure` if any other error has been logged.
    void checkLog();

private:
    std::optional<Window> openWindow() const;
    EngineSetup setup();

    Options options_;
    TemporaryFolder scratch_;
    std::mutex logMutex_;
    std::vector<std::string> allowed_;
    std::vector<std::string> errors_;  ///< Logged since the last check.
    std::optional<Window> window_;
    std::unique_ptr<EmbeddedServer> server_;  ///< Its own, unless it is given one.
    Browser browser_;
    Engine engine_;
    Player player_{engine_};
    Driver driver_{engine_, player_};
    FramePacer pacer_;
    bool booted_ = false;
    std::int64_t framesPlayed_ = 0;
};

}  // namespace cs::playtest
