#include "core/placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CentreCase {
    int left, top, right, bottom, screenWidth, screenHeight;
    int x, y;
};

class CentredPositionTable : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredPositionTable, HalvesTruncateTowardZero) {
    const CentreCase& c = GetParam();
    ScreenPoint p =
        CenteredPosition(c.left, c.top, c.right, c.bottom, c.screenWidth, c.screenHeight);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, CentredPositionTable,
                         testing::Values(
                             // 401 x 300 on 1024 x 768: the half pixel is dropped.
                             CentreCase{0, 0, 401, 300, 1024, 768, 311, 234},
                             // Where the window stands does not matter, only its size.
                             CentreCase{500, 400, 901, 700, 1024, 768, 311, 234},
                             // 3 pixels wider than the screen: -3 / 2 is -1.
                             CentreCase{0, 0, 1027, 100, 1024, 768, -1, 334},
                             CentreCase{10, 10, 1037, 110, 1024, 768, -1, 334},
                             CentreCase{0, 0, 1024, 768, 1024, 768, 0, 0}));

TEST(KeptWindowLength, WithinSixteenBitsAndNeverNegative) {
    const int cases[][2] = {{0, 0},           {831, 831}, {32767, 32767}, {32768, 32767},
                            {INT_MAX, 32767}, {-1, 0},    {INT_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KeptWindowLength(c[0]), c[1]) << c[0];
}

} // namespace
