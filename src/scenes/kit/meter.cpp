/*
 * Paints a horizontal bar whose filled part follows a reading of the store, taken afresh at each
 * paint.
 */
#include "scenes/kit/meter.h"

#include "platform/ui/painter.h"

namespace cs::kit {

namespace {

class Meter : public Graphic {
public:
    static constexpr float thickness = 10;

    Meter(Color tint, std::function<float(const Store&)> reading)
        : tint_(tint), reading_(std::move(reading)) {}

    void paint(Painter& painter) override {
        // A reading outside 0 to 1 is clamped, so the fill cannot run past the track.
        const float filled = clamp01(reading_(store())) * painter.size().x;
        painter.fillRect(painter.rect(), theme::hairline, thickness);
        // A small share is still drawn at least as wide as the bar is thick: 1% of 300 units would
        // be 3 and becomes 10. Zero draws no fill.
        if (filled > 0) painter.fillRect({{}, {std::max(filled, thickness), thickness}}, tint_, thickness);
    }

private:
    Color tint_;
    std::function<float(const Store&)> reading_;
};

}  // namespace

Widget meter(Widget parent, Color tint, std::function<float(const Store&)> reading) {
    const Widget widget = parent.child("meter").height(Meter::thickness);
    widget.add<Meter>(tint, std::move(reading));
    return widget;
}

}  // namespace cs::kit
