// The main window's zoom as the user drives it: the menu's items and keys, Ctrl with the wheel,
// a pinch, the limits, and what each scale shows against the export's picture box-filtered, with
// the caption naming the scale; moving at a scale, and a tile changed on disk shown after a
// refresh.
#include <gtest/gtest.h>

#include <QMenu>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <string>

#include <cstdio>
#include <filesystem>

#include "drawing/pyramid_support.h"
#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/canvas.h"
#include "shell_lookup.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using namespace test_map;

// 10 cells wide (as tiles 1 and 11 give) and 60 rows high, cut from a real picture into
// "Town Map": tile 6 is larger than its cell, tile 9 smaller, tile 30 is missing (its cell stays
// black), so the export's picture is 640 x 2240 and the pyramid keeps 1/2 and 1/4 (560 pixels
// high, within the overview's 1024).
constexpr int kMapColumns = 10;
constexpr int kMapRows = 60;
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 200;

struct ZoomMap {
    tv::test::TempDir dir;
    tv::test::TempDir work;
    tv::TileList files;
    Bitmap exported;

    ZoomMap() {
        const std::string folder = dir.Dir() + "Town Map/";
        std::filesystem::create_directories(folder);
        for (int n = 1; n <= kMapColumns * kMapRows; ++n) {
            if (n == 30) continue;
            const int row = (n - 1) / kMapColumns, col = (n - 1) % kMapColumns;
            const int width = n == 6 ? 100 : n == 9 ? 20 : 64;
            const int height = n == 6 ? 45 : n == 9 ? 13 : 32;
            char name[32];
            std::snprintf(name, sizeof name, "t1%03d.bmp", n);
            files.push_back(folder + name);
            tv::test::WriteTile(files.back(),
                                tv::test::RealPiece(col * 64, row * 32, width, height));
        }
        exported = tv::test::Exported(files, kMapColumns, work);
    }
};

void ResizeClient(TForm1& form, int width, int height) {
    const QWidget& client = *form.centralWidget();
    form.resize(form.width() + width - client.width(), form.height() + height - client.height());
    QCoreApplication::processEvents();
    ASSERT_EQ(client.size(), QSize(width, height));
}

// picture scaled to zoom (each pixel a block mean below 1:1, a square above) drawn over shown
// with its corner at (64 + shiftX, 32 + shiftY).
Bitmap DrawnOver(Bitmap shown, const Bitmap& picture, int zoom, int shiftX, int shiftY) {
    Bitmap scaled;
    if (zoom <= 0) {
        scaled = tv::test::BlockMeans(picture, -zoom);
    } else {
        const int side = 1 << zoom;
        scaled.Reset(picture.Width() * side, picture.Height() * side);
        for (int y = 0; y < scaled.Height(); ++y)
            for (int x = 0; x < scaled.Width(); ++x)
                scaled.Row(y)[x] = picture.Pixel(x / side, y / side);
    }
    tv::Canvas(shown).Draw(64 + shiftX, 32 + shiftY, scaled);
    return shown;
}

// Waits until the client area shows expected: below 1:1 the view fills in as the build goes on.
std::string ShowsInTime(const TForm1& form, const Bitmap& expected) {
    if (QTest::qWaitFor([&] { return Difference(Shown(form), expected).empty(); }, 60000))
        return "";
    return Difference(Shown(form), expected);
}

// Shows form with the test's client area and opens the map of tile in it.
void ShowAndOpen(TForm1& form, ModalDriver& driver, const std::string& tile) {
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    Open(form, driver, tile);
}

// The same, and makes the window the active one, which its keys need.
void OpenAndActivate(TForm1& form, ModalDriver& driver, const std::string& tile) {
    ShowAndOpen(form, driver, tile);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

QString Caption(const char* scale) {
    return QStringLiteral("Town Map \u2014 %1 \u2014 Tessaview 1.2").arg(QString::fromUtf8(scale));
}

TEST(Zoom, TheMenuHasItsItemsWithTheirKeys) {
    TForm1 form;
    const QList<QAction*> items = Named<QMenu>(form, "N2").actions();
    const qsizetype in = items.indexOf(form.findChild<QAction*>("NZoomIn"));
    ASSERT_GE(in, 1);
    EXPECT_TRUE(items[in - 1]->isSeparator());
    ASSERT_GT(items.size(), in + 2);
    EXPECT_EQ(items[in]->text(), "Крупнее");
    EXPECT_EQ(items[in + 1]->text(), "Мельче");
    EXPECT_EQ(items[in + 2]->text(), "Масштаб 1:1");
    // The first key of each is the one the menu shows.
    EXPECT_EQ(items[in]->shortcut().toString(), "Ctrl++");
    EXPECT_EQ(items[in + 1]->shortcut().toString(), "Ctrl+-");
    EXPECT_EQ(items[in + 2]->shortcut().toString(), "Ctrl+0");
}

TEST(Zoom, EachScaleShowsTheExportAtThatScaleAboutTheCentreOrThePointer) {
    const ZoomMap map;
    ASSERT_EQ(map.exported.Width(), 640);
    ASSERT_EQ(map.exported.Height(), 2240);
    TForm1 form;
    ModalDriver driver;
    OpenAndActivate(form, driver, map.files[5]);
    ASSERT_EQ(form.windowTitle(), "Tessaview 1.2");
    const Bitmap atOne = DrawnOver(Erased(form), map.exported, 0, 0, 0);
    ASSERT_EQ(Difference(Shown(form), atOne), "");

    // Ctrl+Minus zooms out about the centre (150, 100): the map's pixel there at 1:1 is (86, 68),
    // at 1/2 (43, 34), so the corner lies at (107, 66).
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), Caption("50%"));
    EXPECT_EQ(ShowsInTime(form, DrawnOver(Erased(form), map.exported, -1, 43, 34)), "");

    // The keypad's minus goes on to 1/4 about the pixel (21, 17), but the picture, 160 wide,
    // fits across and is centred that way. The pyramid keeps no coarser level: Ctrl+Minus and
    // the menu's item do nothing more.
    QTest::keyClick(&form, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(form.windowTitle(), Caption("25%"));
    Bitmap expected = DrawnOver(Erased(form), map.exported, -2, 6, 51);
    EXPECT_EQ(ShowsInTime(form, expected), "");
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    Choose(form, "NZoomOut");
    EXPECT_EQ(form.windowTitle(), Caption("25%"));
    EXPECT_EQ(Difference(Shown(form), expected), "");

    // At 1/4 Down scrolls 192 screen pixels and paints over what was there; Left does nothing
    // across a picture that fits, and neither does a drag across.
    QTest::keyClick(&form, Qt::Key_Down);
    QTest::keyClick(&form, Qt::Key_Left);
    expected = DrawnOver(expected, map.exported, -2, 6, 51 - 192);
    EXPECT_EQ(ShowsInTime(form, expected), "");
    QWidget& area = *form.centralWidget();
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&area, QPoint(40, 130));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(40, 130));
    expected = DrawnOver(Erased(form), map.exported, -2, 6, 51 - 192 + 30);
    EXPECT_EQ(ShowsInTime(form, expected), "");

    // Ctrl+0 returns to 1:1 about the centre: the pixel at (150, 100) showed the map's
    // (4 * (150 - 70), 4 * (100 - 32 + 111)) = (320, 716).
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
    const Bitmap atOneAgain = DrawnOver(Erased(form), map.exported, 0, -234, -648);
    EXPECT_EQ(Difference(Shown(form), atOneAgain), "");

    // Ctrl with the wheel turned away zooms in about the pointer: the pixel under (40, 120)
    // stays there, each of the map's pixels a 2 x 2 square. At 1:1 it showed the map's
    // (40 - 64 + 234, 120 - 32 + 648) = (210, 736).
    TurnWheel(form, {40, 120}, {0, 120}, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), Caption("200%"));
    expected = DrawnOver(Erased(form), map.exported, 1, 40 - 64 - 420, 120 - 32 - 1472);
    EXPECT_EQ(Difference(Shown(form), expected), "");
    EXPECT_EQ(Shown(form).Pixel(40, 120), map.exported.Pixel(210, 736));
    // A touchpad's small steps add up to a notch.
    TurnWheel(form, {40, 120}, {0, 60}, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), Caption("200%"));
    TurnWheel(form, {40, 120}, {0, 60}, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), Caption("400%"));
    EXPECT_EQ(Shown(form).Pixel(40, 120), map.exported.Pixel(210, 736));
    // 4:1 is the largest: Ctrl+= and the keypad's plus do nothing more.
    QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(form.windowTitle(), Caption("400%"));
    // Turned towards the user by two notches, the wheel zooms out two steps about the pointer.
    TurnWheel(form, {40, 120}, {0, -240}, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
    EXPECT_EQ(Difference(Shown(form), atOneAgain), "");
    // Without Ctrl the wheel scrolls as it always has.
    TurnWheel(form, {40, 120}, {0, -120});
    EXPECT_EQ(Difference(Shown(form), DrawnOver(atOneAgain, map.exported, 0, -234, -648 - 192)),
              "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(Zoom, APinchZoomsAStepForEachDoubling) {
    const ZoomMap map;
    TForm1 form;
    ModalDriver driver;
    ShowAndOpen(form, driver, map.files[0]);
    const QPointF at = form.centralWidget()->mapTo(&form, QPointF(150, 100));
    const auto pinch = [&](double value) {
        QNativeGestureEvent gesture(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                    2, at, at, form.mapToGlobal(at), value, {}, {});
        QApplication::sendEvent(&form, &gesture);
    };
    pinch(0.5);
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
    pinch(0.5);  // 1.5 x 1.5: more than twice the size
    EXPECT_EQ(form.windowTitle(), Caption("200%"));
    // A quarter of the size: the pinch has made the map 0.5625 of its size in all, which is
    // not yet half.
    pinch(-0.75);
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
    pinch(-0.2);
    EXPECT_EQ(form.windowTitle(), Caption("50%"));
}

TEST(Zoom, BelowOneToOneARefreshShowsATileChangedOnDisk) {
    ZoomMap map;
    TForm1 form;
    ModalDriver driver;
    ShowAndOpen(form, driver, map.files[0]);
    Choose(form, "NZoomOut");
    const Bitmap before = DrawnOver(Erased(form), map.exported, -1, 43, 34);
    ASSERT_EQ(ShowsInTime(form, before), "");

    // Tile 2 rewritten with another piece of the picture, of the same size.
    tv::test::WriteTile(map.files[1], tv::test::RealPiece(700, 900, 64, 32));
    const Bitmap changed = tv::test::Exported(map.files, kMapColumns, map.work);
    ASSERT_NE(Difference(changed, map.exported), "");
    Choose(form, "DRep");
    EXPECT_EQ(ShowsInTime(form, DrawnOver(before, changed, -1, 43, 34)), "");
}

TEST(Zoom, BelowOneToOneAResizedWindowShowsThePictureInItsNewMiddle) {
    const ZoomMap map;
    TForm1 form;
    ModalDriver driver;
    ShowAndOpen(form, driver, map.files[0]);
    Choose(form, "NZoomOut");
    Choose(form, "NZoomOut");
    ASSERT_EQ(ShowsInTime(form, DrawnOver(Erased(form), map.exported, -2, 6, 51)), "");
    // 160 pixels wide, the picture stands in the middle across: 400 wide, its corner at
    // (400 - 160) / 2 = 120, and nothing left where it stood.
    ResizeClient(form, 400, kClientHeight);
    EXPECT_EQ(ShowsInTime(form, DrawnOver(Erased(form), map.exported, -2, 56, 51)), "");
    ResizeClient(form, 250, kClientHeight);
    EXPECT_EQ(ShowsInTime(form, DrawnOver(Erased(form), map.exported, -2, -19, 51)), "");
}

TEST(Zoom, TheItemsThatWouldDoNothingAreGreyed) {
    const ZoomMap map;
    TForm1 form;
    form.show();
    const auto enabled = [&] {
        QString items;
        for (const char* name : {"NZoomIn", "NZoomOut", "NZoom1"})
            items += form.findChild<QAction*>(name)->isEnabled() ? '+' : '-';
        return items;
    };
    EXPECT_EQ(enabled(), "---");  // no map
    ModalDriver driver;
    Open(form, driver, map.files[0]);
    EXPECT_EQ(enabled(), "++-");
    Choose(form, "NZoomOut");
    Choose(form, "NZoomOut");
    EXPECT_EQ(enabled(), "+-+");  // 1/4: the pyramid keeps nothing coarser
    Choose(form, "NZoom1");
    Choose(form, "NZoomIn");
    Choose(form, "NZoomIn");
    EXPECT_EQ(enabled(), "-++");  // 4:1
}

TEST(Zoom, BeforeAMapIsOpenTheKeysDoNothing) {
    TForm1 form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
}

}  // namespace
