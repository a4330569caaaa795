// The canvas on a small bitmap, every pixel checked: rectangles and copies clipped at any
// distance, and through an origin.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace tv {
namespace {

constexpr int64_t kFar = std::numeric_limits<int64_t>::max() / 4;

// A 5 x 3 bitmap as text, row by row: "." for the starting white, "#" for black, "a", "b"... for
// the values 1, 2... of a picture's pixels.
std::string Text(const Bitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (y > 0) text += '|';
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint32_t pixel = bitmap.Pixel(x, y);
            text += pixel == 0xFFFFFF ? '.' : pixel == 0 ? '#' : static_cast<char>('a' + pixel - 1);
        }
    }
    return text;
}

// A 2 x 2 picture "ab|cd".
Bitmap Picture() {
    Bitmap picture(2, 2);
    picture.Row(0)[0] = 1;  // 'a'
    picture.Row(0)[1] = 2;
    picture.Row(1)[0] = 3;
    picture.Row(1)[1] = 4;
    return picture;
}

TEST(Canvas, ClipsEveryOperationToTheTarget) {
    const struct {
        const char* what;
        std::function<void(Canvas&)> draw;
        std::string pixels;
    } cases[] = {
        {"rectangle: corner to corner, less one", [](Canvas& c) { c.Rectangle(1, 0, 3, 2); },
         ".##..|.##..|....."},
        {"rectangle: empty when the corners meet", [](Canvas& c) { c.Rectangle(2, 1, 2, 3); },
         ".....|.....|....."},
        {"rectangle: reaching far outside", [](Canvas& c) { c.Rectangle(-kFar, 2, kFar, kFar); },
         ".....|.....|#####"},
        {"rectangle: wholly outside", [](Canvas& c) { c.Rectangle(5, 0, kFar, 3); },
         ".....|.....|....."},
        {"draw: at its own size", [](Canvas& c) { c.Draw(1, 1, Picture()); }, ".....|.ab..|.cd.."},
        {"draw: cut at the edges", [](Canvas& c) { c.Draw(4, -1, Picture()); },
         "....c|.....|....."},
        {"draw: far away", [](Canvas& c) { c.Draw(-kFar, kFar, Picture()); }, ".....|.....|....."},
        {"draw: nothing of an empty picture", [](Canvas& c) { c.Draw(0, 0, Bitmap()); },
         ".....|.....|....."},
    };
    for (const auto& c : cases) {
        Bitmap bitmap(5, 3, 0xFFFFFF);
        Canvas canvas(bitmap);
        canvas.SetBrushColor(0);
        c.draw(canvas);
        EXPECT_EQ(Text(bitmap), c.pixels) << c.what;
    }
}

TEST(Canvas, PlacesThroughItsOrigin) {
    Bitmap bitmap(5, 3, 0xFFFFFF);
    Canvas canvas(bitmap, 10, 20);  // canvas point (10, 20) is the bitmap's pixel (0, 0)
    canvas.SetBrushColor(0);
    canvas.Rectangle(11, 20, 14, 22);
    canvas.Draw(13, 21, Picture());
    canvas.Draw(5, 15, Picture());  // wholly above and to the left
    EXPECT_EQ(Text(bitmap), ".###.|.##ab|...cd");
}

}  // namespace
}  // namespace tv
