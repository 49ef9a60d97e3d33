#pragma once

#include <memory>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/scene/event.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

namespace cs {

class Canvas;
class Control;
class Fonts;
class GlyphAtlas;
class InputRouter;
class Screen;

/// Runs the canvases. Nothing is laid out until a frame is drawn, the player acts or a question is asked.
class Ui {
public:
    explicit Ui(Engine& engine);
    ~Ui();

    /// Hands this frame's input events to the widgets.
    void handleInput();
    /// Called once a frame, after the late updates.
    void update();
    /// Lays out and paints every canvas.
    const DrawList& paint();

    // The screen as the player meets it now. Positions are pixels from the top left corner.

    /// The objects whose controls a press on their centre would reach, from back to front.
    List<Ref<Object>> pressable() const;
    /// Why a press on its centre would not work: "hidden", "off screen", "covered by ...", "locked"...
    std::optional<std::string> whyNotPressable(const Object& object) const;
    /// The frontmost widget that keeps a press there from what lies behind the screen, a control or not.
    Ref<Object> blockerAt(Vec2 pixel) const;
    /// Nothing if it is not active on a canvas.
    std::optional<Rect> screenRect(const Object& object) const;
    /// Its size in units, as its graphics paint it. Nothing if it is not active on a canvas.
    std::optional<Vec2> unitSize(const Object& object) const;
    /// Active on a canvas, at least partly on screen, and not faded out.
    bool isShown(const Object& object) const;
    /// The labels on and below `object`, one a line, but for those in children that are switched off.
    static std::string textOf(const Object& object);

    // For the widgets.

    using AtlasCallback = std::function<void(Asset<SpriteAtlas>)>;
    /// Asks for the atlas with that tag. A listener that has it calls back, at once or later, and keeps it
    /// while it is drawn: once it has gone, say with the scene that made it, the next one is asked for.
    Event<const std::string&, const AtlasCallback&> onAtlasRequested;
    /// `sprite` itself, or the picture that it names. That has no texture until its atlas is supplied.
    Sprite resolve(const Sprite& sprite);

    /// The control that has the keyboard.
    Control* focus() const;
    void setFocus(Control* control);

    Tweens& tweens() { return tweens_; }
    Fonts& fonts() { return *fonts_; }
    Screen layOut() const;

private:
    friend class Canvas;

    void paintScreen(const Screen& screen);

    Engine& engine_;
    std::vector<Canvas*> canvases_;  ///< The live ones, in the order they were switched on.
    Tweens tweens_;
    std::map<std::string, std::weak_ptr<const SpriteAtlas>> spriteAtlases_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<InputRouter> router_;
    DrawList drawList_;
    bool painted_ = false;  ///< Since the last frame.
};

}  // namespace cs
