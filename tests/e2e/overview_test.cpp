// The overview window in the real program on a desktop: opened with M, built, and moving the main
// view with a click and a drag of the real pointer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "on_desktop.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "support/picture_compare.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::e2e {
namespace {

constexpr int kColumns = 20;
constexpr int kLastTile = 240;
constexpr uint32_t kFrame = 0xFFFF00;

// A map 20 cells wide and 12 rows high: tiles 1 to 240 but 11, each a colour of its own
// (test::WriteTile). The width is inferred from tile 1 and tile 21.
std::string WriteMap(const test::TempDir& dir) {
    const std::string map = dir.Dir() + "Town Map/";
    for (int n = 1; n <= kLastTile; ++n)
        if (n != 11) test::WriteTile(map, n, 3);
    return map + "t1100.bmp";
}

uint32_t TileColour(int n) {
    return (0x336699u * static_cast<uint32_t>(n)) & 0xFFFFFFu;
}

// The view paints the export's picture with its corner at (64 + ShiftX, 32 + ShiftY).
Bitmap Walked(Bitmap shown, const Bitmap& picture, int shiftX, int shiftY) {
    Canvas(shown).Draw(64 + shiftX, 32 + shiftY, picture);
    return shown;
}

struct Offsets {
    int shiftX = 0;
    int shiftY = 0;
};

// The offsets at which shown is the walk: read from the tile at the centre of the client area,
// whose cell (r, c) lies at (c * 64 + ShiftX, r * 32 + ShiftY), and the edges of its colour.
std::optional<Offsets> OffsetsShown(const Bitmap& shown) {
    const int x = shown.Width() / 2, y = shown.Height() / 2;
    const uint32_t colour = shown.Pixel(x, y);
    for (int n = 2; n <= kLastTile; ++n) {
        if (TileColour(n) != colour) continue;
        int left = x, top = y;
        while (left > 0 && shown.Pixel(left - 1, y) == colour) --left;
        while (top > 0 && shown.Pixel(x, top - 1) == colour) --top;
        const int row = (n - 1) / kColumns + 1, column = (n - 1) % kColumns + 1;
        return Offsets{left - column * 64, top - row * 32};
    }
    return std::nullopt;
}

bool HasPixel(const Bitmap& picture, uint32_t colour) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) == colour) return true;
    return false;
}

TEST_F(OnDesktop, TheOverviewMovesTheViewWithAClickAndADrag) {
    const test::TempDir maps;
    const std::string tile = WriteMap(maps);
    OpenMap(tile);
    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->MovePointerAway();
    Bitmap exported;
    {
        const test::TempDir out;
        const ToolResult run = RunTool({TESSAVIEW_EXPORT, tile, out.Dir() + "map.bmp"});
        ASSERT_EQ(run.status, 0) << run.err;
        BmpReader().Load(out.Dir() + "map.bmp", exported);
    }
    ASSERT_EQ(WaitForClientArea(Walked(Erased(), exported, 0, 0), "opened"), "");

    desktop_->Keys({"m"});
    const WindowId overview = desktop_->WaitForWindow("^Обзор карты$");
    // Side by side, so that neither covers the other on the screen.
    desktop_->Move(main_, 0, 0);
    desktop_->Move(overview, kOuterWidth + 20, 0);
    // Built: the frame is drawn, and so is the last row of tiles.
    ASSERT_TRUE(Eventually([&] {
        const Bitmap shown = desktop_->Capture(overview);
        return HasPixel(shown, kFrame) && HasPixel(shown, TileColour(kLastTile - 1));
    })) << "the overview shows the map";

    // A click in the middle of the overview: the view moves there, erased and walked.
    const ScreenRect area = desktop_->Geometry(overview);
    desktop_->Click(area.x + area.width / 2, area.y + area.height / 3);
    desktop_->MovePointerAway();
    std::optional<Offsets> clicked;
    ASSERT_TRUE(Eventually([&] {
        clicked = OffsetsShown(ClientArea());
        return clicked && (clicked->shiftX != 0 || clicked->shiftY != 0);
    })) << "the click moves the view";
    EXPECT_LE(clicked->shiftX, 0);
    EXPECT_GE(clicked->shiftX, -576);
    EXPECT_LE(clicked->shiftY, 0);
    EXPECT_GE(clicked->shiftY, -192);
    EXPECT_EQ(
        WaitForClientArea(Walked(Erased(), exported, clicked->shiftX, clicked->shiftY), "clicked"),
        "");

    // Dragged to the left, the view follows: the map moves right, erased and walked.
    desktop_->Drag(area.x + area.width / 2, area.y + area.height / 3,
                   area.x + area.width / 2 - area.width / 5, area.y + area.height / 3);
    desktop_->MovePointerAway();
    std::optional<Offsets> dragged;
    ASSERT_TRUE(Eventually([&] {
        dragged = OffsetsShown(ClientArea());
        return dragged && dragged->shiftX > clicked->shiftX;
    })) << "the drag moves the view";
    EXPECT_EQ(
        WaitForClientArea(Walked(Erased(), exported, dragged->shiftX, dragged->shiftY), "dragged"),
        "");

    // Closed as windows are closed, it goes; the main window, which the program is closed from,
    // has the keyboard again.
    desktop_->WaitForActiveWindow("^Обзор карты$");
    desktop_->Keys({"alt+F4"});
    ASSERT_TRUE(Eventually([&] { return !desktop_->Viewable(overview); }));
    desktop_->WaitForActiveWindow(kMainTitle);
}

}  // namespace
}  // namespace tv::e2e
