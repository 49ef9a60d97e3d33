/*
 * Checks where rectangles end up on the screen once anchors, scale, rotation and the row, column
 * and grid layouts have been applied, and how tweens move them over time. Most tests build a small
 * tree under a fresh game, compute the expected edges by hand and compare them through one
 * matcher. Changes made after a first reading are measured again, so a stale layout would show.
 */
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "support/ui_game.h"

namespace cs {
namespace {

// The four edges are compared as one vector, so the tolerance of 0.01 covers their combined error.
// The listener prints the real rectangle when a match fails.
MATCHER_P4(Spans, left, top, right, bottom, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, top, right, bottom)) < 0.01f;
}

TEST(UiLayout, AnchorsFollowTheScreenAndASlidPanelIsOutOfSight) {
    UiGame game;
    Object& corner = addRect(game.canvas, "corner", Placement::at(anchor::bottomRight, {100, 50}, {20, 10}));
    Object& panel = addRect(game.canvas, "panel", Placement::fill().moved({2000, 0}));

    // The scale is the smaller of width / 1280 and height / 720: 1024 by 768 gives min(0.8, 1.07)
    // = 0.8. The right edge is normally the screen's, but on the very wide 2560 by 720 the canvas
    // stops at 2280.
    const struct {
        Size screen;
        float scale, right;
    } cases[] = {
        {{960, 540}, 0.75f, 960}, {{1024, 768}, 0.8f, 1024}, {{3360, 1440}, 2, 3360}, {{2560, 720}, 1, 2280}};
    for (const auto& [screen, scale, right] : cases) {
        game.engine().setScreenSize(screen);
        EXPECT_THAT(game.rectOf(corner), Spans(right - 120 * scale, screen.y - 60 * scale, right - 20 * scale,
                                               screen.y - 10 * scale));
        EXPECT_FALSE(game.ui().isShown(panel));
    }
}

TEST(UiLayout, ScaleAndRotationCarryChildrenRoundThePivot) {
    UiGame game;
    Object& dial = addRect(game.canvas, "dial", Placement::sized({200, 200}));
    // Relative to the dial's centre the mark covers x 60 to 100 and y -10 to 10. Half scale makes
    // that 30 to 50 and -5 to 5, and the quarter turn points it upwards: 310 to 330 above the
    // centre at 640, 360.
    Object& mark = addRect(dial, "mark", Placement::at(anchor::right, {40, 20}));
    dial.setLocalScale(Vec3(0.5f));
    dial.setLocalRotation(euler(0, 0, 90));
    EXPECT_THAT(game.rectOf(mark), Spans(635, 310, 645, 330));
}

TEST(UiLayout, ARowSharesItsSpareWidthAmongItsActiveChildren) {
    UiGame game;
    // Padding leaves 420 of the 460. Taking off the fixed 100 and two gaps of 10 leaves 300,
    // shared 1 to 2 as 100 and 200. The inactive child and the floated one take neither width nor
    // a gap.
    Object& row = game.place<Row>("row", {}, {460, 100}, StackStyle{.spacing = 10, .padding = 20}).object();
    Object& fixed = addRect(row, "fixed", Placement::sized({100, 20}));
    addRect(row, "off", Placement::sized({100, 20})).setActive(false);
    addRect(row, "badge", Placement::sized({100, 20}).floated());
    Object& one = addRect(row, "one", Placement::flexible(1));
    Object& two = addRect(row, "two", Placement::flexible(2));
    EXPECT_THAT(game.rectOf(fixed), Spans(20, 40, 120, 60));
    EXPECT_THAT(game.rectOf(one), Spans(130, 20, 230, 80));
    EXPECT_THAT(game.rectOf(two), Spans(240, 20, 440, 80));
}

TEST(UiLayout, AColumnGrowsWithItsGridAndItsWrappedText) {
    UiGame game;
    Object& column = game.place<Column>("column", {}, {210, 0}).object();
    Object& grid = addRect(column, "grid");
    // Cells are (210 - 10) / 2 = 100 wide. Three of them need two rows, 50 + 10 + 50 = 110 high,
    // and one text line of 20 brings the column to 130.
    grid.add<Grid>(GridStyle{.columns = 2, .cellHeight = 50, .spacing = {10, 10}});
    for (const char* name : {"a", "b", "c"}) addRect(grid, name);
    Text& text =
        addRect(column, "text").add<Text>("Short", TextStyle{.size = 20, .wrap = true, .lineHeight = 1});

    EXPECT_THAT(game.rectOf(*grid.findChild("c")), Spans(0, 60, 100, 110));
    EXPECT_THAT(game.rectOf(column), Spans(0, 0, 210, 130));
    // The sentence wraps into two lines and the line feed adds a third, so the text grows from 20
    // to 60 and the column from 130 to 170.
    text.setText("Управляемый занос приносит очки\nДа");
    EXPECT_THAT(game.rectOf(column), Spans(0, 0, 210, 170));
}

TEST(UiTween, TheLatestWinsRunsInAPauseAndDiesWithItsTarget) {
    UiGame game;
    RectTransform& rect = *addRect(game.canvas, "panel").get<RectTransform>();
    // Game time stands still from here on, so any movement shows that tweens run on unscaled time.
    game.engine().clock().setTimeScale(0);
    rect.slideTo({1000, 0}, 1);
    game.play(0.5);
    // Halfway through, a linear slide would be at 500; being past 600 shows that it starts fast
    // and slows down.
    EXPECT_GT(rect.anchoredPosition.x, 600);
    EXPECT_LT(rect.anchoredPosition.x, 1000);

    rect.slideTo({-50, 0}, 0.2f);
    // Long enough for the first slide to have finished as well: were it still running, it would
    // pull the panel back towards 1000.
    game.play(1.1);
    EXPECT_EQ(rect.anchoredPosition, Vec2(-50, 0));

    rect.fadeTo(0, 1);
    // The fade still has its full second to run. Nothing is compared afterwards: the test passes
    // if playing on does not touch the destroyed panel.
    rect.object().destroy();
    game.play(1);
}

}  // namespace
}  // namespace cs
