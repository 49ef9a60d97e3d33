/*
 * Builds the race screen with its displays, touch controls and start overlay, but without a race,
 * and checks its layout and behaviour. The overlay is kept apart from the rest because the tests
 * switch it on and off themselves. Time passes only as the tests play it, so the countdown can be
 * sampled at known moments.
 */
#include "platform/ui/image.h"
#include "scenes/kit/screens.h"
#include "scenes/maps/map_scene.h"
#include "scenes/race/announcements.h"
#include "scenes/race/hud.h"
#include "scenes/race/touch_controls.h"
#include "support/ui_game.h"

namespace cs {
namespace {

class RaceScreen : public testing::Test, public UiGame {
protected:
    Ref<Object> screen;
    Ref<Object> start;

    RaceScreen() {
        build([this](Scene& scene) {
            screen = kit::screen(scene, "race");
            const Hud hud = addHud(*screen, true);
            addTargetScore(hud);
            addCountdownFace(hud);
            addMinimap(hud, *loadMap(engine(), "beach"), {});
            addTouchControls(*screen);
            start = addStartOverlay(*screen, {"race.go", "race.go", "race.go"}, true);
        });
    }

    Object& named(const char* name) { return *Ref(screen->findChild(name)); }
};

TEST_F(RaceScreen, NothingOverlapsOnAnyScreenAndEveryButtonCanBePressedDuringTheStart) {
    const char* parts[] = {"countdown", "minimap",   "score-board", "speedometer", "pause",
                           "view",      "reset-car", "race-title",  "left",        "right",
                           "reverse",   "throttle",  "handbrake"};
    start->setActive(true);
    play(1);
    for (const Size size : {Size(960, 540), Size(1024, 768), Size(2520, 1080)}) {
        engine().setScreenSize(size);
        // Counted while the start overlay is active, so an overlay that blocked the buttons under
        // it would lower the number.
        EXPECT_EQ(ui().pressable().count(), 8);
        for (const char* one : parts) {
            // One of the two is shrunk by a unit on each side, so parts that merely touch do not
            // count as overlapping. A part ending at 100 is taken to end at 99.
            const Rect rect = Insets(1).inside(rectOf(named(one)));
            for (const char* other : parts) {
                EXPECT_TRUE(one == other || rect.intersection(rectOf(named(other))).empty())
                    << one << " on " << other;
            }
        }
    }
}

TEST_F(RaceScreen, TheStartCountsDownAndItsGoOutlivesIt) {
    // One entry for each second, checked at its middle: nothing at 0.5 and 1.5 s, "3" at 2.5 s,
    // "go" at 5.5 s, and nothing again at 6.5 s.
    const std::string calls[] = {"", "", "count-3", "count-2", "count-1", "go", ""};
    start->setActive(true);
    for (const std::string& expected : calls) {
        // The overlay goes away at 5 s, before the go is checked, so the go must not depend on the
        // overlay staying active.
        if (expected == "go") start->setActive(false);
        play(0.5);
        for (const char* call : {"count-3", "count-2", "count-1", "go"}) {
            EXPECT_EQ(ui().isShown(named(call)), call == expected) << call << " at '" << expected << "'";
        }
        play(0.5);
    }
}

TEST_F(RaceScreen, ADrivingButtonLightsUpOnlyWhileAFingerIsOnIt) {
    play(0.5);
    const Image& throttle = *named("throttle").get<Image>();
    const Image& brake = *named("reverse").get<Image>();
    const auto faceOf = [&](const Image& image) {
        const Sprite face = ui().resolve(image.sprite);
        EXPECT_TRUE(face.texture) << "the screen hands the faces over";
        return face.texture;
    };
    // Textures are compared as well as sprite names, since a changed name could still resolve to
    // the same picture.
    const auto resting = faceOf(throttle);

    const Vec2 finger = rectOf(named("throttle")).centre();
    point(Phase::Down, finger, 1);
    EXPECT_NE(faceOf(throttle), resting);
    EXPECT_EQ(throttle.sprite.name, "throttle-pressed");
    // The other pedal must keep its resting face while the throttle is held.
    EXPECT_EQ(brake.sprite.name, "reverse");
    point(Phase::Up, finger, 1);
    EXPECT_EQ(faceOf(throttle), resting);
}

}  // namespace
}  // namespace cs
