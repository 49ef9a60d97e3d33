/*
 * Builds the canvases and full-screen overlays that other widgets are put on. `modal` and
 * `loadingScreen` both start from a veil, a hidden backdrop that takes the pointer, and return it
 * as the root to switch, together with the place for their content. The loading screen brings its
 * own canvas, while a modal goes into the parent it is given.
 */
#include "scenes/kit/screens.h"

#include "content/sounds/sounds.h"
#include "frontend/settings/sound.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/labels.h"

namespace cs::kit {

namespace {

// Above a screen of the default order 0, yet below the popup messages, which use 2000.
constexpr int frontmost = 1000;

Widget veil(Widget parent, std::string name, Color color, Asset<Texture> picture = {}) {
    const Widget root = parent.child(std::move(name)).filling().hidden();
    // The messages look for a backdrop with this flag set to tell whether a dialog is open, so it
    // matters for more than presses.
    root.add<Backdrop>(color, std::move(picture)).blocksPointer = true;
    return root;
}

/// A ring that keeps turning.
class Spinner : public Graphic {
public:
    static constexpr float diameter = 32;

    void paint(Painter& painter) override {
        constexpr float width = 4;
        constexpr float turnRate = 420;  // °/s
        constexpr float sweep = 110;     // °
        // Wrapped to one turn while still a double, so that the angle stays precise as a float
        // however long the clock has run. After one second, 420° becomes 60°.
        const auto angle = static_cast<float>(std::fmod(clock().unscaledNow() * turnRate, 360));
        // The stroke is centred on the radius: 14 plus half of the width of 4 reaches 16, the edge
        // of the rectangle.
        const float radius = (diameter - width) / 2;
        painter.arc(painter.rect().centre(), radius, 0, 360, width, theme::hairline);
        painter.arc(painter.rect().centre(), radius, angle, angle + sweep, width, theme::accent);
    }
};

}  // namespace

Widget screen(Scene& scene, std::string name, int sortOrder) {
    const Widget canvas = addCanvas(scene, std::move(name), sortOrder);
    // What it holds is spared by the cleanups that make way for the next scene.
    canvas.object().layer = uiLayer;
    auto& click = canvas.add<buttons>();
    click._audio = sound(scene.engine().assets(), Sound::Click);
    // One source on the canvas serves the click sounds, and it ignores the pause so that buttons
    // in a paused game are heard.
    click._src = canvas.add<AudioSource>();
    click._src->ignoresPause = true;
    return canvas;
}

Widget spinner(Widget parent) {
    const Widget widget = parent.child("spinner", Placement::sized(Vec2(Spinner::diameter)));
    widget.add<Spinner>();
    return widget;
}

Overlay modal(Widget parent, std::string name) {
    const Widget root = veil(parent, std::move(name), theme::dimmed);
    const Widget sheet = panel(root).padded(theme::margin).width(theme::dialogWidth);
    // Opaque, or the words behind it would show between its own.
    sheet.object().get<Image>()->color.a = 1;
    // The entrance sits on the sheet and not on the root, so the veil is there at once while the
    // sheet slides in.
    return {root, sheet.at(anchor::centre).entering(theme::fromBelow)};
}

Overlay loadingScreen(Scene& scene, std::string name, const Asset<Texture>& picture) {
    // The name goes to the veil that components switch, not to the canvas. Without a picture the
    // veil is opaque `night`; with one it is `dimmed`.
    const Widget root = veil(screen(scene, "loading-screen", frontmost), std::move(name),
                             picture ? theme::dimmed : theme::night, picture);
    const Widget status = row(root).at(anchor::bottomRight);
    label(status, "kit.loading", theme::heading);
    spinner(status);
    return {root, column(root).at(anchor::centre)};
}

}  // namespace cs::kit
