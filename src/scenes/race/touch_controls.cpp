#include "scenes/race/touch_controls.h"

#include "driving/cameras/cockpit.h"
#include "driving/vehicle/hold_button.h"
#include "driving/vehicle/player_controller.h"
#include "frontend/helpers/atlas_loader.h"
#include "frontend/helpers/press_effects.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr Vec2 steeringSize{168, 168};
constexpr Vec2 brakeSize{156, 140};
constexpr Vec2 throttleSize{168, 2 * brakeSize.y};
constexpr float iconShare = 0.55f;  ///< Of the button's width.
constexpr float faceInset = 7;      ///< The buttons touch, so that no press falls between two of them.
constexpr float faceRadius = 30;
constexpr float rimWidth = 2;

constexpr const char* facesTag = "touch-controls";
constexpr int facePixelsPerUnit = 2;  ///< So that the faces stay crisp on a large screen.

/// `fill` under `rim`, as much of each as covers a pixel, with straight alpha again.
Color32 layered(Color fill, float fillCover, Color rim, float rimCover) {
    const float under = fill.a * fillCover * (1 - rim.a * rimCover), over = rim.a * rimCover;
    const float alpha = under + over;
    if (alpha <= 0) return colors::clear;
    const auto mix = [&](float a, float b) { return (a * under + b * over) / alpha; };
    return Color{mix(fill.r, rim.r), mix(fill.g, rim.g), mix(fill.b, rim.b), alpha};
}

/// A rounded face with a rim, inset in a picture of `size` units. The inset is clear.
Asset<Texture> paintFace(Vec2 size, Color fill, Color rim) {
    const Size pixels{static_cast<int>(size.x) * facePixelsPerUnit,
                      static_cast<int>(size.y) * facePixelsPerUnit};
    Bitmap bitmap(pixels);
    const Vec2 straight = size / 2.0f - Vec2(faceInset + faceRadius);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(facePixelsPerUnit) - size / 2.0f;
            // Units from the face's edge, negative within it.
            const Vec2 beyond = glm::abs(point) - straight;
            const float outside = glm::length(glm::max(beyond, Vec2(0))) +
                                  std::min(std::max(beyond.x, beyond.y), 0.0f) - faceRadius;
            const auto cover = [](float distance) {
                return std::clamp(0.5f - distance * facePixelsPerUnit, 0.0f, 1.0f);
            };
            const float face = cover(outside);
            const float ring = std::min(face, 1 - cover(outside + rimWidth));
            bitmap.at(x, y) = layered(fill, face, rim, ring);
        }
    }
    return makeAsset(Texture{.bitmap = std::move(bitmap)});
}

/// Every button's face as it rests and as it is held, which the screen hands over when first drawn.
struct Faces {
    std::map<std::string, Sprite> sprites;

    void add(const std::string& name, Vec2 size, Color rim) {
        sprites[name] = {.texture = paintFace(size, theme::night.withAlpha(0.5f), rim)};
        sprites[name + "-pressed"] = {.texture = paintFace(size, theme::accent.withAlpha(0.75f), rim)};
    }
};

/// A button that is held rather than clicked: its face lights up while a finger is on it.
Widget holdButton(Widget parent, Faces& faces, const std::string& name, Icon icon, Vec2 size,
                  Color rim = theme::ink.withAlpha(0.4f)) {
    faces.add(name, size, rim);
    const Widget button = parent.child(name, Placement::sized(size));
    button.add<EventTrigger>();
    button.add<Image>().sprite = {.atlasTag = facesTag, .name = name};
    auto& effect = button.add<ControllButtonsEffect>();
    effect._normal = {.atlasTag = facesTag, .name = name};
    effect._pressed = {.atlasTag = facesTag, .name = name + "-pressed"};
    kit::icon(button, icon, theme::ink, size.x * iconShare);
    return button;
}

}  // namespace

TouchControls addTouchControls(Widget screen) {
    const Widget root = screen.child("touch-controls");
    Faces faces;
    const Widget steering = kit::row(root).gap(0).at(anchor::bottomLeft, theme::hudMargin - faceInset);
    const Widget pedals = kit::row(root).gap(0).at(anchor::bottomRight, theme::hudMargin - faceInset);
    // Both brakes lie along the throttle, a roll of the thumb away.
    const Widget brakes = kit::column(pedals).gap(0);
    const Widget handbrake =
        holdButton(brakes, faces, "handbrake", Icon::Handbrake, brakeSize, theme::accent);
    kit::label(handbrake, "controls.handbrake", theme::caption)
        .tinted(theme::ink)
        .at(anchor::bottom, theme::gap);
    const TouchControls controls{
        .root = root,
        .left = holdButton(steering, faces, "left", Icon::Left, steeringSize),
        .right = holdButton(steering, faces, "right", Icon::Right, steeringSize),
        .reverse = holdButton(brakes, faces, "reverse", Icon::Brake, brakeSize),
        .handbrake = handbrake,
        .throttle = holdButton(pedals, faces, "throttle", Icon::Throttle, throttleSize)};
    root.add<SpriteAtlasLoader>().spriteAtlas = makeAsset(SpriteAtlas{facesTag, std::move(faces.sprites)});
    return controls;
}

namespace {

/// Makes `button` hold its control down while a finger is on it.
Ref<Object> holding(Widget button) {
    auto& hold = button.add<KestruneTouchInput>();
    hold.changeScaleOnPressed = true;
    EventTrigger& trigger = *button.object().get<EventTrigger>();
    trigger.addEntry(PointerEventKind::Down).bind(hold, &KestruneTouchInput::ButtonDown);
    trigger.addEntry(PointerEventKind::Up).bind(hold, &KestruneTouchInput::ButtonUp);
    return button;
}

}  // namespace

void driveByTouch(const TouchControls& buttons, PlayerController& car, CameraInteriorSmoothLooking& cockpit) {
    car.useTouchControls = true;
    car.throttleButton = holding(buttons.throttle);
    car.reverseButton = holding(buttons.reverse);
    car.turnLeftButton = holding(buttons.left);
    car.turnRightButton = holding(buttons.right);
    car.handbrakeButton = holding(buttons.handbrake);
    cockpit._leftButton = buttons.left.object().get<EventTrigger>();
    cockpit._rightButton = buttons.right.object().get<EventTrigger>();
}

}  // namespace cs
