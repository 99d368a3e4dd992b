/*
 * Checks where a window goes on the screen: its centred position, the shortest move back onto the
 * screen, the bounds of a kept window length, and whether the dialog manager leaves a place alone.
 * All of it is arithmetic on plain numbers without a window, so the tables can use extremes such
 * as INT_MAX.
 */
#include "core/placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CentreCase {
    int left, top, right, bottom, screenWidth, screenHeight;
    int x, y;
};

class CentredPositionTable : public testing::TestWithParam<CentreCase> {};

// Each coordinate is half of the screen length less the window length: (1024 - 401) / 2 is 311.
// Integer division rounds toward zero, while an arithmetic right shift would turn -3 into -2.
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

struct MoveCase {
    const char* what;
    ScreenPoint at;
    int width, height, screenWidth, screenHeight;
    ScreenPoint moved;
};

// The furthest corner is the screen less the window: 1024 - 401 = 623 and 768 - 300 = 468. If the
// window is longer than the screen, the left and top edges win. An axis of length 0 is left as it
// is, so with no width only y changes. INT_MAX plus a width would overflow an int.
TEST(MovedOntoScreen, TheLeastMoveAlongEachAxis) {
    const MoveCase cases[] = {
        {"on the screen", {311, 234}, 401, 300, 1024, 768, {311, 234}},
        {"filling it", {0, 0}, 1024, 768, 1024, 768, {0, 0}},
        {"past the right", {700, 50}, 401, 300, 1024, 768, {623, 50}},
        {"past the bottom", {100, 600}, 401, 300, 1024, 768, {100, 468}},
        {"past the left and top", {-40, -1}, 401, 300, 1024, 768, {0, 0}},
        {"far away", {INT_MAX, INT_MIN}, 401, 300, 1024, 768, {623, 0}},
        {"far the other way", {INT_MIN, INT_MAX}, 401, 300, 1024, 768, {0, 468}},
        // Longer than the screen: the top-left corner, with caption and prompt.
        {"wider and taller", {-1, 5}, 1027, 900, 1024, 768, {0, 0}},
        // No screen to keep to.
        {"no screen", {-40, 700}, 401, 300, 0, 0, {-40, 700}},
        {"no width", {-40, 700}, 401, 300, 0, 768, {-40, 468}},
    };
    for (const MoveCase& c : cases) {
        ScreenPoint p = MovedOntoScreen(c.at, c.width, c.height, c.screenWidth, c.screenHeight);
        EXPECT_EQ(p.x, c.moved.x) << c.what;
        EXPECT_EQ(p.y, c.moved.y) << c.what;
    }
}

TEST(KeptWindowLength, WithinSixteenBitsAndNeverNegative) {
    const int cases[][2] = {{0, 0},           {831, 831}, {32767, 32767}, {32768, 32767},
                            {INT_MAX, 32767}, {-1, 0},    {INT_MIN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KeptWindowLength(c[0]), c[1]) << c[0];
}

} // namespace

// The frame of 3 counts at the far edges only: 1021 + 3 is exactly 1024 and passes, 1022 does not,
// while left and top may be 0. In the last case left plus width exceeds the largest int.
TEST(DialogManagerLeavesPlace, OnlyWithinTheWorkAreaLessTheDialogFrame) {
    const Box work{0, 0, 1024, 768};
    const struct {
        int left, top, width, height;
        bool left_alone;
    } cases[] = {
        {100, 100, 400, 300, true},       {0, 0, 1021, 765, true},   {0, 0, 1022, 765, false},
        {0, 0, 1021, 766, false},         {-1, 10, 400, 300, false}, {10, -1, 400, 300, false},
        {2147483000, 0, 1000, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogManagerLeavesPlace(c.left, c.top, c.width, c.height, work, 3, 3),
                  c.left_alone)
            << c.left << "," << c.top << " " << c.width << "x" << c.height;
}
