// The part of the map the main window shows and the offsets that centre it on a pixel: what the
// overview's frame and its clicks rest on.
#include "drawing/overview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tv {
namespace {

// The frame and the click: the surface's centre shows the pixel it was centred on, and the area
// shown starts where the view places the picture's corner.
TEST(Overview, TheViewsAreaAndCentringMeet) {
    EXPECT_EQ(ShownArea({0, 0}, 700, 480), (MapArea{-64, -32, 700, 480}));
    EXPECT_EQ(ShownArea({-192, -384}, 700, 480), (MapArea{128, 352, 700, 480}));
    const struct {
        int64_t x, y;
        int width, height;
    } points[] = {{0, 0, 700, 480}, {350, 240, 700, 480}, {5000, 12, 701, 481}, {-3, -7, 1, 1}};
    for (const auto& p : points) {
        const MapArea area = ShownArea(CentredOn(p.x, p.y, p.width, p.height), p.width, p.height);
        EXPECT_EQ(area.x + p.width / 2, p.x) << p.x;
        EXPECT_EQ(area.y + p.height / 2, p.y) << p.y;
    }
    EXPECT_EQ(CentredOn(350 - 64, 240 - 32, 700, 480).shiftX, 0);
    EXPECT_EQ(CentredOn(350 - 64, 240 - 32, 700, 480).shiftY, 0);
    // Far beyond what 32 bits hold: held at the ends.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const ViewOffsets far = CentredOn(int64_t{1} << 40, -(int64_t{1} << 40), 700, 480);
    EXPECT_EQ(far.shiftX, kMin);
    EXPECT_EQ(far.shiftY, kMax);
}

}  // namespace
}  // namespace tv
