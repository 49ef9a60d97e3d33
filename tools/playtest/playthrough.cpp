/*
 * Runs the game one fixed frame at a time, with its own save folder and server unless the options
 * name others. setup() runs while engine_ is being constructed, so the members it uses, such as
 * scratch_, server_, browser_ and the log's, must stay declared before engine_. Errors reach
 * errors_ through the log listener, and checkLog() turns them into a Failure after each frame and
 * at the end.
 */
#include "playtest/playthrough.h"

#include <cstdlib>

#include "app/game.h"
#include "platform/render/renderer.h"

namespace cs::playtest {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "countersteer-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so afterwards `pattern` is the real path.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a folder like {}", pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw for a file that cannot be removed, as a
    // destructor must not.
    remove_all(path_, ignored);
}

Playthrough::Playthrough(Options options)
    : options_(std::move(options)), window_(openWindow()), engine_(setup()) {
    // A screenshot can take its time, whatever draws it.
    if (!options_.window) engine_.renderer().setQuality(Renderer::qualityNames().count() - 1);
}

std::optional<Window> Playthrough::openWindow() const {
    if (!options_.window) return std::nullopt;
    return std::make_optional<Window>(
        Window::Options{.title = gameTitle, .size = options_.size, .waitForDisplay = false});
}

EngineSetup Playthrough::setup() {
    EngineSetup setup = gameSetup();
    setup.saveFolder = options_.dataFolder.empty() ? scratch_.path() : options_.dataFolder;
    setup.screenSize = options_.size;
    if (options_.touch) setup.settingOverrides["input.touch"] = "on";
    if (options_.server.empty()) {
        server_ = std::make_unique<EmbeddedServer>(setup.saveFolder / "server", 0, options_.printLogFrom);
        setup.online.server = server_->address();
    } else {
        setup.settingOverrides["server.address"] = options_.server;
    }
    setup.host = &browser_;
    setup.audio = options_.window && options_.realtime ? AudioOutput::Speakers : options_.audio;
    setup.printLogFrom = options_.printLogFrom;
    setup.logListener = [this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(logMutex_);
        if (level == LogLevel::Error) errors_.emplace_back(line);
    };
    return setup;
}

void Playthrough::boot() {
    // The flag is set before the scene is entered, so a boot that throws is not tried again.
    if (!std::exchange(booted_, true)) cs::boot(engine_, false);
}

void Playthrough::playFrame() {
    if (engine_.application().quitting()) throw Failure("the game has quit");
    if (options_.realtime) pacer_.waitForNextFrame(framesPerSecond);
    if (options_.window) window_->pumpEvents(engine_);
    // The driver goes before the engine's frame, so that its input is there for that frame.
    driver_.drive();
    engine_.playFrame(1.0 / framesPerSecond);
    ++framesPlayed_;
    // Asks the option and not window_, since screenshot() may have put an offscreen window there.
    if (options_.window) {
        engine_.draw();
        window_->present();
    }
    checkLog();
}

void Playthrough::keepToWallClock(bool on) {
    // A fresh pacer counts from now, so that the frames played fast before do not fall due at once.
    if (on && !options_.realtime) pacer_ = FramePacer();
    options_.realtime = on;
}

void Playthrough::finish() {
    boot();
    engine_.shutDown();
    checkLog();
}

Bitmap Playthrough::screenshot() {
    if (!window_) window_.emplace(Window::Options{.size = options_.size, .offscreen = true});
    engine_.draw();
    return engine_.renderer().capture();
}

void Playthrough::allow(std::string text) {
    allowed_.push_back(std::move(text));
}

void Playthrough::checkLog() {
    const std::lock_guard lock(logMutex_);
    // Taking the whole list means an error is reported once; those after the first that is not
    // allowed are dropped.
    for (const std::string& error : std::exchange(errors_, {})) {
        const auto excuses = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowed_, excuses)) throw Failure("the game logged an error: {}", error);
    }
}

}  // namespace cs::playtest
