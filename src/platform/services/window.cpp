/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's input
 * events. The window's constructor starts the video subsystem, creates window and context, and
 * throws if one of them is not to be had. After that, pumpEvents drains SDL's queue: an event may
 * first cause a save, then a quit, and is then translated and pushed to the input. Pointer
 * positions leave here in pixels of the drawable area, whatever unit SDL reports them in.
 */
#include "platform/services/window.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/store/store.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers never free what they set up once. The leak checker can tell that from a leak of ours only
// if they are still loaded when the program ends.
extern "C" int dlclose(void*) {
    // Reports success but unloads nothing.
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so";
}
#endif

namespace cs {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over a string that SDL allocated. The result is copied before the owner frees the
// original, and null becomes an empty string.
std::string takeString(char* text) {
    const Owned<void> owner(text, SDL_free);
    return text ? text : "";
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // The override priority beats a driver named in the environment. It has to come before the
        // subsystem starts, which is when the driver is chosen.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Fingers and the mouse are told apart, so neither may imitate the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front then also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A program that never pumps events could not be interrupted otherwise.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw DisplayError(fmt::format("no display could be opened ({})", SDL_GetError()));
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Finding no display, SDL settles for a driver that shows nothing.
    bool fellBackToNothing() const {
        // The driver's name is null until the subsystem runs, so this relies on the constructor
        // having succeeded. SDL_GetHint also sees the environment variable: a driver that shows
        // nothing is no fallback if it was asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    }
};

// Goes by the position of a key, not by its letter in the player's layout. On a French keyboard
// the key marked Q sits where SDL has A, and counts as A.
std::optional<Key> keyAt(SDL_Scancode code) {
    // Needs the letters of Key to start at 0 and run in SDL's order: C is two after A in both, and
    // gives 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        // Other keys are looked up by SDL's own name for them, which is empty, not null, for a
        // code without a name.
        default: return keyNamed(SDL_GetScancodeName(code));
    }
}

/// The game is closed or sent to the back, or, on a desktop, the player turns to another window.
bool mayBeLeft(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: return true;
        case SDL_WINDOWEVENT:
            // Being moved, resized or given the focus is a window event too, but no reason to
            // save.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST: return true;
                default: return false;
            }
        default: return false;
    }
}

}  // namespace

struct Window::Native {
    // Members are destroyed from the last to the first: the context goes before its window, and
    // the window before the video subsystem that both depend on.
    VideoSystem video;
    // Starts out null, and a null pointer is not passed to its deleter, so a constructor of Window
    // that throws halfway releases just what it had made.
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<void> context{nullptr, SDL_GL_DeleteContext};

    explicit Native(bool offscreen) : video(offscreen) {}

    std::optional<InputEvent> translate(const SDL_Event& event, Vec2 pixels) const;
};

// Gives at most one input event, and nothing for what the game does not handle. `pixels` is the
// size of the drawable area.
std::optional<InputEvent> Window::Native::translate(const SDL_Event& event, Vec2 pixels) const {
    using enum PointerEvent::Phase;
    // SDL gives the mouse in window points, which are larger than pixels on a dense display. With
    // a window of 1280x720 points and 2560x1440 pixels, the point (640, 360) becomes (1280, 720).
    const auto mouseAt = [&](int x, int y) {
        Size points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return Vec2(x, y) * pixels / Vec2(points);
    };
    const auto finger = [&](PointerEvent::Phase phase) {
        // SDL's finger ids have 64 bits. The mask keeps the lowest 31, so the int cannot turn
        // negative.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
        // Touch positions are fractions of the window: 0.25 across 2560 pixels is 640.
        return PointerEvent{phase, id, Vec2(event.tfinger.x, event.tfinger.y) * pixels};
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and each repeat is passed on as
            // a further press.
            if (const auto key = keyAt(event.key.keysym.scancode))
                return KeyEvent{*key, event.type == SDL_KEYDOWN};
            break;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION:
            return PointerEvent{Move, PointerEvent::mouse, mouseAt(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, PointerEvent::mouse,
                                mouseAt(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of a notch that a touchpad sends.
            return ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY},
                               mouseAt(event.wheel.mouseX, event.wheel.mouseY)};
        case SDL_FINGERDOWN: return finger(Down);
        case SDL_FINGERMOTION: return finger(Move);
        case SDL_FINGERUP: return finger(Up);
    }
    return std::nullopt;
}

Window::Window(const Options& options) : native_(std::make_unique<Native>(options.offscreen)) {
    if (native_->video.fellBackToNothing())
        throw DisplayError("no display was found: the game needs a desktop");

    // SDL picks the pixel format when it creates the window, so these attributes have to be set
    // before that. The sizes are minimums; a driver may give more.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // High DPI is what lets the drawable area have more pixels than the window has points. Full
    // screen keeps the desktop's resolution instead of switching to `options.size`.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
    // Without a window the context stays null too, so the one test below covers both failures.
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) {
        throw DisplayError(
            fmt::format("the graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
    }
    // Acts on the current context, which SDL_GL_CreateContext has just set. A refusal is ignored,
    // and the driver keeps its own timing.
    SDL_GL_SetSwapInterval(options.waitForDisplay ? 1 : 0);
}

// Defined here because deleting Native needs its full type, which the header does not have.
Window::~Window() = default;

void Window::pumpEvents(Engine& engine) {
    // Text input is on only while a field wants it: it raises a phone's keyboard and an input method's popup.
    if (engine.input().typing() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        engine.input().typing() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Written at once: a phone may end the game unasked as soon as it is in the back, and a window that
        // is closed may take the game with it.
        if (mayBeLeft(event)) engine.store().saveNow();
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) engine.application().quit();
        if (auto input = native_->translate(event, pixelSize())) engine.input().push(*input);
    }
    // Comes after the queue is empty, so the engine gets the latest size even if several changes
    // were waiting.
    engine.setScreenSize(pixelSize());
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

Size Window::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    // A side may be reported as 0, and is raised to 1 so that nobody divides by zero: 0x720
    // becomes 1x720.
    return glm::max(size, Size(1));
}

bool Window::hasTouchScreen() const {
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        // Touchpads are listed as touch devices as well, but are not of the direct kind.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(device)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

bool Window::openUrl(const std::string& url) {
    // Success means that the address was handed to the system, not that a page has opened.
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string Window::clipboard() {
    return takeString(SDL_GetClipboardText());
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::filesystem::path userFolder(const std::string& application) {
    // SDL creates the folder and returns null if it cannot, which takeString turns into the empty
    // string tested below.
    const std::string folder = takeString(SDL_GetPrefPath(nullptr, application.c_str()));
    if (folder.empty()) throw std::runtime_error(fmt::format("no folder for the save ({})", SDL_GetError()));
    return folder;
}

}  // namespace cs
