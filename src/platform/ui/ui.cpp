/*
 * Connects the canvases with input, tweens and drawing, and answers questions about what the
 * player can see and press. No layout is stored: painting and each question about the screen build
 * a fresh Screen, so an answer reflects the objects as they are at that moment, at the cost of a
 * whole layout. Widget pointers lead into that local Screen, so results are copied out before it
 * goes.
 */
#include "platform/ui/ui.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/input_router.h"

namespace cs {

namespace {

constexpr float faintest = 0.004f;  ///< An opacity that no longer changes a pixel.
constexpr float overhang = 64;      ///< Units that a graphic may paint beyond its rectangle.

}  // namespace

// Members are initialised in the order the class declares them, which puts the fonts before the
// glyph atlas that is built from them.
Ui::Ui(Engine& engine)
    : engine_(engine),
      fonts_(std::make_unique<Fonts>(engine.resources())),
      glyphs_(std::make_unique<GlyphAtlas>(*fonts_)),
      router_(std::make_unique<InputRouter>(engine)) {}

// Defined here because the header only declares the types that the unique pointers own, and
// deleting them needs the full types.
Ui::~Ui() = default;

void Ui::handleInput() {
    // Hover only matters to someone who is watching.
    if (std::exchange(painted_, false)) router_->refreshHover();
    router_->routeEvents();
}

void Ui::update() {
    tweens_.advance(engine_.clock().unscaledDelta());
}

const DrawList& Ui::paint() {
    const Screen screen = layOut();
    glyphs_->beginFrame();
    // A true answer from makeRoom means another pass over the same layout. Each pass empties the
    // draw list first, so nothing is drawn twice.
    do {
        paintScreen(screen);
    } while (glyphs_->makeRoom());
    painted_ = true;
    return drawList_;
}

void Ui::paintScreen(const Screen& screen) {
    drawList_.vertices.clear();
    drawList_.indices.clear();
    drawList_.batches.clear();
    const float scale = Canvas::pixelsPerUnit(engine_.screenSize());
    for (const Screen::Widget& widget : screen.widgets()) {
        const Surface& surface = widget.surface;
        // Widened so that what a graphic paints outside its rectangle is not lost at the edge: a
        // widget 30 units beyond the clip is still painted, although isShown denies it.
        const Rect reach = surface.pixelBounds(Insets(-overhang).inside({{}, surface.size}));
        if (surface.shade.opacity < faintest || reach.intersection(surface.clip).empty()) continue;
        Painter painter(drawList_, *fonts_, *glyphs_, scale, surface);
        for (Graphic* graphic : widget.graphics) graphic->guarded([&] { graphic->paint(painter); });
    }
}

List<Ref<Object>> Ui::pressable() const {
    const Screen screen = layOut();
    List<Ref<Object>> objects;
    for (const Screen::Widget& widget : screen.widgets()) {
        if (screen.pressable(widget)) objects.emplace_back(widget.object);
    }
    return objects;
}

// The first reason that applies wins, so a control that is both covered and locked is reported as
// covered. Empty means that a press would work.
std::optional<std::string> Ui::whyNotPressable(const Object& object) const {
    const Screen screen = layOut();
    const Screen::Widget* widget = screen.find(&object);
    if (!widget) return object.active() ? "not on a canvas" : "hidden";
    if (widget->controls.empty()) return "not a control";
    const Vec2 centre = widget->centre();
    if (!widget->surface.covers(centre)) return "off screen";
    // A child without controls that blocks the pointer, such as a label on a button, is no cover,
    // since receiverAt climbs from it to the button.
    if (screen.receiverAt(centre) != widget) {
        const Screen::Widget* cover = screen.blockerAt(centre);
        return cover ? "covered by " + cover->object->path() : "not a control";
    }
    if (!widget->usable()) return "locked";
    return std::nullopt;
}

Ref<Object> Ui::blockerAt(Vec2 pixel) const {
    const Screen screen = layOut();
    const Screen::Widget* widget = screen.blockerAt(pixel);
    return widget ? widget->object : nullptr;
}

std::optional<Rect> Ui::screenRect(const Object& object) const {
    const Screen screen = layOut();
    const Screen::Widget* widget = screen.find(&object);
    return widget ? std::optional(widget->surface.pixelBounds()) : std::nullopt;
}

std::optional<Vec2> Ui::unitSize(const Object& object) const {
    const Screen screen = layOut();
    const Screen::Widget* widget = screen.find(&object);
    return widget ? std::optional(widget->surface.size) : std::nullopt;
}

bool Ui::isShown(const Object& object) const {
    // Spares an inactive object the layout.
    if (!object.active()) return false;
    const Screen screen = layOut();
    const Screen::Widget* widget = screen.find(&object);
    return widget && widget->onScreen() && widget->surface.shade.opacity >= faintest;
}

// Goes depth first, an object's own labels before those of its children. Only the children's own
// switches are checked, so `object` is read even when it is switched off itself.
std::string Ui::textOf(const Object& object) {
    std::string text;
    const auto addLine = [&](const std::string& line) {
        if (!line.empty()) text.append(text.empty() ? "" : "\n").append(line);
    };
    for (const auto& component : object.components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) addLine(graphic->label());
    }
    for (const Object* child : object.children()) {
        if (child->activeSelf()) addLine(textOf(*child));
    }
    return text;
}

Sprite Ui::resolve(const Sprite& sprite) {
    if (sprite.texture || sprite.atlasTag.empty()) return sprite;
    // The callback keeps this reference for an answer that may come later. A std::map leaves its
    // entries in place when others are added, so it stays good.
    std::weak_ptr<const SpriteAtlas>& known = spriteAtlases_[sprite.atlasTag];
    Asset<SpriteAtlas> atlas = known.lock();
    if (!atlas) {
        onAtlasRequested(sprite.atlasTag, [&known](const Asset<SpriteAtlas>& answer) { known = answer; });
        // Looked up again because a listener may have answered during the call. Otherwise the
        // sprite goes back unchanged, and the next call asks again.
        atlas = known.lock();
    }
    // A name that the atlas lacks also gives back the sprite as it came, without a texture.
    return atlas && atlas->sprites.contains(sprite.name) ? atlas->sprites.at(sprite.name) : sprite;
}

Control* Ui::focus() const {
    return router_->focus();
}

void Ui::setFocus(Control* control) {
    router_->setFocus(control);
}

Screen Ui::layOut() const {
    return {canvases_, engine_.screenSize()};
}

}  // namespace cs
