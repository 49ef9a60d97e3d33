/*
 * Checks that speed and drift figures fill two rows of segments in half steps, by giving the
 * segments marker colours and reading them back as digits.
 */
#include "garage/inventory/performance_bars.h"

#include "platform/ui/image.h"
#include "support/test_game.h"

namespace cs {
namespace {

/// A digit for each segment: 0 empty, 1 half, 2 full.
std::string read(const List<Ref<Image>>& segments) {
    std::string digits;
    for (const Ref<Image>& segment : segments) digits += std::to_string(static_cast<int>(segment->color.r));
    return digits;
}

TEST(PerformanceBars, FillByHalfSegments) {
    TestGame game;
    Object& object = game.scene().create("bars");
    auto& bars = object.add<CarPerformanceForInventory>();
    bars._script = object.add<EnableCarForView>();
    // The red values 0, 1 and 2 stand for empty, half and full, which lets read() turn a colour
    // into a digit by a plain cast.
    bars._color = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    for (int i = 0; i < CarPerformanceForInventory::segmentCount; ++i) {
        bars._images_speed.push_back(object.add<Image>());
        bars._images_drift.push_back(object.add<Image>());
    }

    // Speed 81 is the first past a limit and reads 21000, one full segment and a half. Drift 10
    // fills its row, while 11 falls back to a single half. The same images serve all rows, so that
    // last step also shows that segments lit earlier are cleared.
    const struct {
        int speed, drift;
        const char* bars;
    } cases[] = {{0, 0, "20000 10000"},    {80, 1, "20000 10000"},  {81, 2, "21000 20000"},
                 {105, 3, "22000 21000"},  {106, 6, "22100 22200"}, {140, 9, "22210 22221"},
                 {165, 10, "22221 22222"}, {166, 11, "22222 10000"}};
    for (const auto& expected : cases) {
        bars._stock_performance = {makeAsset(CarSettingsCreator{expected.drift, expected.speed})};
        bars.Check_car_performance();
        EXPECT_EQ(read(bars._images_speed) + " " + read(bars._images_drift), expected.bars);
    }
}

}  // namespace
}  // namespace cs
