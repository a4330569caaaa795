// Moving the view by the wheel, a drag and the page keys: the offsets the arrow keys reach, moves
// held within them, a page's size, and a wheel's small steps made into notches.
#include "drawing/view_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace tv {

void PrintTo(const ViewOffsets& offsets, std::ostream* out) {
    *out << "(" << offsets.shiftX << ", " << offsets.shiftY << ")";
}

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The offset a key leaves after being pressed from the centre until it does nothing more.
int32_t PressedToTheEnd(ViewKey key, int32_t colCount, int32_t rowCount, int width, int height) {
    ViewOffsets offsets;
    for (;;) {
        switch (KeyCommand(key, offsets, colCount, rowCount, width, height)) {
            case ViewCommand::kScrollRight:
                offsets.shiftX = Shifted(offsets.shiftX, -kScrollStep);
                break;
            case ViewCommand::kScrollDown:
                offsets.shiftY = Shifted(offsets.shiftY, -kScrollStep);
                break;
            case ViewCommand::kScrollLeft:
                offsets.shiftX = Shifted(offsets.shiftX, kScrollStep);
                break;
            case ViewCommand::kScrollUp:
                offsets.shiftY = Shifted(offsets.shiftY, kScrollStep);
                break;
            default:
                return key == ViewKey::kRight || key == ViewKey::kLeft ? offsets.shiftX
                                                                       : offsets.shiftY;
        }
    }
}

TEST(ViewMoves, TheRangeIsWhereTheArrowKeysStop) {
    const struct {
        int32_t colCount, rowCount;
        int width, height;
    } shapes[] = {
        {12, 10, 700, 480},  // Right once (764 < 768); Down once (224 < 320, not 224 < 128)
        {12, 20, 700, 480},    {11, 20, 700, 480},  {13, 20, 700, 480}, {1, 1, 700, 480},
        {100, 1000, 710, 515}, {0, 0, 710, 515},    {5, -3, 710, 515},  {400, 250, 1, 1},
        {400, 250, 0, 0},      {17, 19, 1024, 700}, {14, 15, 700, 480},
    };
    for (const auto& s : shapes) {
        const ShiftRange reach = KeyReach(s.colCount, s.rowCount, s.width, s.height);
        const auto press = [&](ViewKey key) {
            return PressedToTheEnd(key, s.colCount, s.rowCount, s.width, s.height);
        };
        EXPECT_EQ(reach.minX, press(ViewKey::kRight)) << s.colCount << " x " << s.rowCount;
        EXPECT_EQ(reach.minY, press(ViewKey::kDown)) << s.colCount << " x " << s.rowCount;
        // Left and Up do nothing from the centre, nor from anywhere the other two lead.
        EXPECT_EQ(reach.maxX, 0);
        EXPECT_EQ(reach.maxY, 0);
        EXPECT_EQ(KeyCommand(ViewKey::kLeft, {reach.minX, reach.minY}, s.colCount, s.rowCount,
                             s.width, s.height) == ViewCommand::kNone,
                  reach.minX == 0);
    }
    // Grids too large for the 32-bit offsets: the keys stop at the range's end.
    const ShiftRange widest = KeyReach(kMax, kMax, 710, 515);
    EXPECT_EQ(widest.minX, kMin);
    EXPECT_EQ(widest.minY, kMin);
    // The last row of two billion cells ten wide: 214748374 rows, 6.9 billion pixels down.
    EXPECT_EQ(KeyReach(10, 214748364, 710, 515).minY, kMin);
}

TEST(ViewMoves, MovesStayWithinTheRange) {
    const ShiftRange reach{-1000, 0, -500, 0};
    const struct {
        ViewOffsets from;
        int64_t dx, dy;
        ViewOffsets to;
    } cases[] = {
        {{0, 0}, -3, -7, {-3, -7}},  // pixel by pixel
        {{-500, -200}, 120, -40, {-380, -240}},
        {{-10, -10}, 50, 50, {0, 0}},             // held at the centre
        {{-990, -490}, -50, -50, {-1000, -500}},  // and at the far ends
        {{0, 0}, 0, 0, {0, 0}},
        // Outside the range (the menu's commands have no limits): back towards it, not away.
        {{300, 200}, 10, 10, {300, 200}},
        {{300, 200}, -100, -500, {200, -300}},
        {{-5000, 0}, -1, 0, {-5000, 0}},
        {{-5000, 0}, 4500, 0, {-500, 0}},
        // No sum wraps.
        {{kMin, kMax}, std::numeric_limits<int64_t>::min() / 2, kMax, {kMin, kMax}},
        {{kMax, kMin}, -int64_t{kMax} * 4, int64_t{kMax} * 4, {-1000, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedWithin(c.from, c.dx, c.dy, reach), c.to) << c.dx << ", " << c.dy;
}

TEST(ViewMoves, APageIsTheSurfaceInWholeCells) {
    const ShiftRange reach{-5000, 0, -5000, 0};
    const struct {
        PageMove move;
        ViewOffsets from;
        int width, height;
        ViewOffsets to;
    } cases[] = {
        // 515 pixels high: 16 rows of 32 pixels; 710 wide: 11 columns of 64.
        {PageMove::kDown, {0, 0}, 710, 515, {0, -512}},
        {PageMove::kDown, {-64, -100}, 710, 515, {-64, -612}},
        {PageMove::kUp, {0, -612}, 710, 515, {0, -100}},
        {PageMove::kRight, {0, 0}, 710, 515, {-704, 0}},
        {PageMove::kLeft, {-1000, -3}, 710, 515, {-296, -3}},
        {PageMove::kDown, {0, 0}, 710, 512, {0, -512}},  // exactly 16 rows
        {PageMove::kDown, {0, 0}, 710, 543, {0, -512}},
        // Within the keys' reach.
        {PageMove::kUp, {0, -100}, 710, 515, {0, 0}},
        {PageMove::kDown, {0, -4900}, 710, 515, {0, -5000}},
        {PageMove::kLeft, {-100, 0}, 710, 515, {0, 0}},
        {PageMove::kRight, {-4500, 0}, 710, 515, {-5000, 0}},
        // A surface smaller than a cell has no whole row or column to move by.
        {PageMove::kDown, {0, 0}, 63, 31, {0, 0}},
        {PageMove::kRight, {0, 0}, 63, 31, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paged(c.move, c.from, reach, c.width, c.height), c.to)
            << static_cast<int>(c.move) << " from " << c.from.shiftX << ", " << c.from.shiftY;
}

TEST(ViewMoves, AWheelActsOncePerWholeNotch) {
    struct Turn {
        int horizontal, vertical;
        bool shift;
        int up, left;  // the notches it completes
    };
    const struct {
        const char* what;
        std::vector<Turn> turns;
    } cases[] = {
        {"a notch away from the user is Up, towards the user Down",
         {{0, 120, false, 1, 0}, {0, -120, false, -1, 0}}},
        {"two notches at once", {{0, -240, false, -2, 0}}},
        {"the horizontal wheel: to the left is Left",
         {{120, 0, false, 0, 1}, {-120, 0, false, 0, -1}}},
        {"with Shift, away from the user is Left and towards the user Right",
         {{0, 120, true, 0, 1}, {0, -120, true, 0, -1}}},
        {"a touchpad's small steps add up to one notch",
         {{0, -40, false, 0, 0}, {0, -40, false, 0, 0}, {0, -40, false, -1, 0}}},
        {"what is left over counts towards the next notch",
         {{0, 100, false, 0, 0}, {0, 100, false, 1, 0}, {0, 40, false, 1, 0}}},
        {"a turn the other way starts afresh",
         {{0, 100, false, 0, 0},
          {0, -100, false, 0, 0},
          {0, -20, false, -1, 0},
          {0, 100, false, 0, 0}}},
        {"each wheel adds up on its own",
         {{60, 60, false, 0, 0}, {60, -60, false, 0, 1}, {0, -60, false, -1, 0}}},
        {"Shift's steps add up with the horizontal wheel's",
         {{60, 0, false, 0, 0}, {0, 60, true, 0, 1}}},
        {"huge steps do not wrap",
         {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), true, 0,
           static_cast<int>((int64_t{std::numeric_limits<int>::max()} * 2) / 120)}}},
    };
    for (const auto& c : cases) {
        Wheel wheel;
        for (const Turn& turn : c.turns) {
            const WheelNotches notches = wheel.Turn(turn.horizontal, turn.vertical, turn.shift);
            EXPECT_EQ(notches.up, turn.up) << c.what;
            EXPECT_EQ(notches.left, turn.left) << c.what;
        }
    }
}

}  // namespace
}  // namespace tv
