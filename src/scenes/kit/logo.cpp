/*
 * Draws the game's title as two gradient words above a pair of animated tyre marks. Both logos go
 * through the same table of words: the large one stacks them in a column at their own sizes, the
 * small one sets them in a row at a single size. The marks are painted anew from the time since
 * they were switched on, with no stored geometry.
 */
#include "scenes/kit/logo.h"

#include "platform/core/clock.h"
#include "scenes/kit/containers.h"

namespace cs::kit {

namespace {

/// Two tapering tyre marks that swing across its rectangle, as a drifting car leaves them.
class TyreMarks : public Graphic {
public:
    void paint(Painter& painter) override {
        // Unscaled time lets the marks go on being laid while the game's own time is slowed or
        // stopped.
        const float laid =
            eased(Ease::Out, static_cast<float>(clock().unscaledNow() - shownAt_) / layingTime);
        // The lanes put the middles of the marks at 0.34 and 0.66 of the height before they swing.
        // The accent mark is painted second, so it lies on top wherever they meet.
        paintMark(painter, laid, -0.16f, theme::ink);
        paintMark(painter, laid, 0.16f, theme::accent);
    }

private:
    static constexpr float layingTime = 0.9f;  // s
    static constexpr int treadBlocks = 30;
    static constexpr float blockShare = 0.72f;  // Of the step from one block to the next.

    void onEnable() override { shownAt_ = clock().unscaledNow(); }

    /// `lane` is the mark's distance below the middle, as a share of the height.
    static void paintMark(Painter& painter, float laid, float lane, Color color) {
        const Vec2 size = painter.size();
        // A point on the rim of the mark: `along` runs from 0 to 1 across the width, and `side` is
        // -1 for the upper rim and 1 for the lower. The mark swings through one full wave while it
        // widens. At `along` 0.75 the upper mark reaches 0.5 - 0.16 - 0.2 - 0.104 = 0.036 of the
        // height, just inside the top, so a larger swing or width would leave the rectangle.
        const auto edge = [&](float along, float side) {
            const float swing = 0.2f * std::sin(along * 2 * pi);
            const float halfWidth = blend(0.04f, 0.125f, along);
            const float y = (0.5f + lane + swing + side * halfWidth) * size.y;
            constexpr float slant = 0.35f;
            // Leans the blocks: a point above the middle moves right and one below it moves left,
            // by 0.35 of its distance from the middle.
            return Vec2(along * size.x - (y - size.y / 2) * slant, y);
        };
        // A block appears whole as soon as the laying passes its start: at `laid` 0.5 the limit is
        // 15, which draws blocks 0 to 14.
        for (int block = 0; block < treadBlocks * laid; ++block) {
            const float from = static_cast<float>(block) / treadBlocks;
            const float to = from + blockShare / treadBlocks;
            // The corners go round the block in order; swapping the last two would make the
            // outline cross itself.
            const Vec2 corners[] = {edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1)};
            // The mark grows stronger along its way: block 0 has an alpha of 0.15, block 10 has
            // 0.575, and full strength comes at block 20, two thirds along.
            painter.polygon(corners, color.withAlpha(blend(0.15f, 1.0f, from * 1.5f)));
        }
    }

    double shownAt_ = 0;
};

struct Word {
    const char* letters;
    ColorGradient gradient;
    float titleSize;  ///< Makes both words equally wide.
};

constexpr Word words[] = {{"COUNTER", {colors::white, theme::muted}, 92},
                          {"STEER", {theme::gold, theme::accentDeep}, 139}};

// The size is passed apart from the word, because the small logo does not use `titleSize`.
void addWord(Widget parent, const Word& word, float size) {
    TextStyle style = theme::display;
    style.size = size;
    style.align = anchor::left;
    style.lineHeight = 0.8f;
    style.shadow = theme::dimmed;
    style.gradient = word.gradient;
    parent.child("word").add<Text>(word.letters, style);
}

}  // namespace

Widget titleLogo(Widget parent) {
    constexpr float marksHeight = 44;
    const Widget logo = column(parent).named("logo").gap(0);
    for (const Word& word : words) addWord(logo, word, word.titleSize);
    logo.child("tyre-marks").height(marksHeight).add<TyreMarks>();
    return logo;
}

Widget smallLogo(Widget parent) {
    constexpr float letterSize = 48;
    constexpr float marksHeight = 22;
    const Widget logo = column(parent).named("logo").gap(0).aligned(Align::End);
    const Widget line = row(logo).gap(0);
    for (const Word& word : words) addWord(line, word, letterSize);
    logo.child("tyre-marks").height(marksHeight).add<TyreMarks>();
    return logo;
}

}  // namespace cs::kit
