#include "scenes/kit/logo.h"

#include "platform/core/clock.h"
#include "scenes/kit/containers.h"

namespace cs::kit {

namespace {

/// Two tapering tyre marks that swing across its rectangle, as a drifting car leaves them.
class TyreMarks : public Graphic {
public:
    void paint(Painter& painter) override {
        const float laid =
            eased(Ease::Out, static_cast<float>(clock().unscaledNow() - shownAt_) / layingTime);
        paintMark(painter, laid, -0.16f, theme::ink);
        paintMark(painter, laid, 0.16f, theme::accent);
    }

private:
    static constexpr float layingTime = 0.9f;  // s
    static constexpr int treadBlocks = 44;
    static constexpr float blockShare = 0.72f;  // Of the step from one block to the next.

    void onEnable() override { shownAt_ = clock().unscaledNow(); }

    /// `lane` is the mark's distance below the middle, as a share of the height.
    static void paintMark(Painter& painter, float laid, float lane, Color color) {
        const Vec2 size = painter.size();
        const auto edge = [&](float along, float side) {
            const float swing = 0.2f * std::sin(along * 2 * pi);
            const float halfWidth = blend(0.04f, 0.125f, along);
            const float y = (0.5f + lane + swing + side * halfWidth) * size.y;
            constexpr float slant = 0.35f;
            return Vec2(along * size.x - (y - size.y / 2) * slant, y);
        };
        for (int block = 0; block < treadBlocks * laid; ++block) {
            const float from = static_cast<float>(block) / treadBlocks;
            const float to = from + blockShare / treadBlocks;
            const Vec2 corners[] = {edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1)};
            painter.polygon(corners, color.withAlpha(blend(0.15f, 1.0f, from * 1.5f)));
        }
    }

    double shownAt_ = 0;
};

}  // namespace

Widget logo(Widget parent, float size) {
    constexpr float marksHeight = 0.45f;  // Ems.
    TextStyle letters = theme::display;
    letters.size = size;
    letters.lineHeight = 0.9f;
    letters.shadow = theme::night.withAlpha(0.6f);

    const Widget widget = column(parent).named("logo").gap(0);
    const Widget name = row(widget).gap(0);
    letters.gradient = {colors::white, theme::muted};
    name.child("counter").add<Text>("COUNTER", letters);
    letters.gradient = {theme::gold, theme::accentDeep};
    name.child("steer").add<Text>("STEER", letters);
    widget.child("tyre-marks").height(size * marksHeight).add<TyreMarks>();
    return widget;
}

}  // namespace cs::kit
