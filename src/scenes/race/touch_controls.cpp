#include "scenes/race/touch_controls.h"

#include "driving/cameras/cockpit.h"
#include "driving/vehicle/hold_button.h"
#include "driving/vehicle/player_controller.h"
#include "platform/ui/event_trigger.h"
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

/// The look of a button that is held rather than clicked.
class HoldFace : public Graphic {
public:
    HoldFace(Ref<Control> control, Color rim) : control_(control), rim_(rim) {}

    void paint(Painter& painter) override {
        const Rect face = Insets(faceInset).inside(painter.rect());
        painter.fillRect(face,
                         control_->pressed() ? theme::accent.withAlpha(0.75f) : theme::night.withAlpha(0.5f),
                         faceRadius);
        painter.strokeRect(face, rim_, rimWidth, faceRadius);
    }

private:
    Ref<Control> control_;
    Color rim_;
};

Widget holdButton(Widget parent, std::string name, Icon icon, Vec2 size,
                  Color rim = theme::ink.withAlpha(0.4f)) {
    const Widget button = parent.child(std::move(name), Placement::sized(size));
    button.add<HoldFace>(button.add<EventTrigger>(), rim);
    kit::icon(button, icon, theme::ink, size.x * iconShare);
    return button;
}

}  // namespace

TouchControls addTouchControls(Widget screen) {
    const Widget root = screen.child("touch-controls");
    const Widget steering = kit::row(root).gap(0).at(anchor::bottomLeft, theme::hudMargin - faceInset);
    const Widget pedals = kit::row(root).gap(0).at(anchor::bottomRight, theme::hudMargin - faceInset);
    // Both brakes lie along the throttle, a roll of the thumb away.
    const Widget brakes = kit::column(pedals).gap(0);
    const Widget handbrake = holdButton(brakes, "handbrake", Icon::Handbrake, brakeSize, theme::accent);
    kit::label(handbrake, "controls.handbrake", theme::caption)
        .tinted(theme::ink)
        .at(anchor::bottom, theme::gap);
    return {.root = root,
            .left = holdButton(steering, "left", Icon::Left, steeringSize),
            .right = holdButton(steering, "right", Icon::Right, steeringSize),
            .reverse = holdButton(brakes, "reverse", Icon::Brake, brakeSize),
            .handbrake = handbrake,
            .throttle = holdButton(pedals, "throttle", Icon::Throttle, throttleSize)};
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
