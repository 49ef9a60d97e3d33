#include "scenes/quest/walker.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/ui_game.h"

namespace cs {
namespace {

/// A walker on open ground, on a screen of the given size, touched or not.
class Walking : public testing::Test, public UiGame {
protected:
    Walker& walker = scene().create("player").add<Walker>();

    void onScreen(Size size, bool touch) {
        engine().setScreenSize(size);
        engine().input().setTouchScreen(touch);
        playFrames();
    }
    /// Puts a pointer down at `from`, moves it over ten frames by `by`, and lifts it.
    void drag(Vec2 from, Vec2 by, int pointer = PointerEvent::mouse) {
        point(Phase::Down, from, pointer);
        for (int step = 1; step <= 10; ++step) point(Phase::Move, from + by * (step / 10.0f), pointer);
        point(Phase::Up, from + by, pointer);
    }
    Vec2 screen() { return Vec2(engine().screenSize()); }
};

TEST_F(Walking, TheSameShareOfTheScreenTurnsAndWalksAlikeOnEveryScreen) {
    const struct {
        Size size;
        bool touch;
    } screens[] = {{{960, 540}, false}, {{2560, 1080}, false}, {{960, 540}, true}, {{2560, 1080}, true}};
    for (const auto& [size, touch] : screens) {
        SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, touch ? " touched" : ""));
        onScreen(size, touch);
        walker.yaw = walker.pitch = 0;
        walker.object().setPosition({});
        // A quarter of the height across and a sixth down, on the right where a finger looks.
        drag(screen() * Vec2(0.6f, 0.3f), screen().y * Vec2(1 / 4.0f, 1 / 6.0f));
        EXPECT_NEAR(walker.yaw, 45, 0.01);
        EXPECT_NEAR(walker.pitch, 30, 0.01);
        if (!touch) continue;

        // A thumb pushed up by a fifth of the height on the left walks ahead at full speed.
        walker.yaw = 0;
        const Vec2 thumb = screen() * Vec2(0.2f, 0.8f);
        point(Phase::Down, thumb, 1);
        point(Phase::Move, thumb - Vec2(0, screen().y / 5), 1);
        EXPECT_EQ(walker.stick, Vec2(0, 1));
        play(1);
        point(Phase::Up, thumb, 1);
        EXPECT_NEAR(walker.object().position().z, walker.speed, 0.2);
    }
}

TEST_F(Walking, TheHeadNeitherLooksOverNorUnder) {
    for (const float way : {1.0f, -1.0f}) {
        drag({640, 360}, {0, way * 2000});
        EXPECT_EQ(walker.pitch, way * 60);
    }
    drag({640, 360}, {0, 720 / 6.0f});
    EXPECT_NEAR(walker.pitch, -30, 0.01);
}

TEST_F(Walking, APressOnAControlOrOnAPanelThatCoversTheYardNeitherLooksNorWalks) {
    const Object* covers[] = {&place<Button>("button", {100, 100}, {200, 100}).object(),
                              &place<Image>("veil", {100, 400}, {200, 100}).object()};
    for (const bool touch : {false, true}) {
        onScreen({1280, 720}, touch);
        for (const Object* cover : covers) {
            SCOPED_TRACE(cover->name + (touch ? " touched" : ""));
            drag(rectOf(*cover).centre(), {300, 200}, touch ? 0 : PointerEvent::mouse);
            EXPECT_EQ(walker.yaw, 0);
            EXPECT_EQ(walker.pitch, 0);
            EXPECT_EQ(walker.stick, Vec2());
        }
    }
    // The stick is still there for the next thumb.
    point(Phase::Down, {400, 600}, 2);
    point(Phase::Move, {400, 500}, 2);
    EXPECT_EQ(walker.stick, Vec2(0, 1));
}

TEST_F(Walking, AHaltedWalkerDoesNotTurnBehindThePanel) {
    Object& panel = scene().create("lose-panel");
    walker.haltWhileShown = {panel};
    playFrames();
    drag({640, 360}, {300, 200});
    panel.setActive(false);
    drag({640, 360}, {0, 72});
    EXPECT_EQ(walker.yaw, 0);
    EXPECT_NEAR(walker.pitch, 18, 0.01);
}

}  // namespace
}  // namespace cs
