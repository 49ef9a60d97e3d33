#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/core/math.h"
#include "platform/services/application.h"

namespace cs {

class Engine;

/// There is no display, or it cannot do OpenGL ES 3. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with a current OpenGL ES 3 context. Make it before the engine that draws into it.
class Window final : public Host {
public:
    struct Options {
        std::string title;
        Size size{1280, 720};
        bool fullscreen = false;
        bool waitForDisplay = true;  ///< Vertical sync.
        bool offscreen = false;      ///< Needs no display and shows nothing.
    };

    /// Throws `DisplayError`.
    explicit Window(const Options& options);
    ~Window() override;

    /// Passes on what happened since the last call: input, a new size, being closed or sent to the back.
    void pumpEvents(Engine& engine);
    /// Shows what was drawn.
    void present();

    Size pixelSize() const;
    bool hasTouchScreen() const;

    bool openUrl(const std::string& url) override;
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;

private:
    struct Native;

    std::unique_ptr<Native> native_;
};

/// The folder where this user's copy of `application` keeps its files. It is created if need be.
std::filesystem::path userFolder(const std::string& application);

}  // namespace cs
