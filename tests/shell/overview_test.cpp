// The overview window as the user sees it: opened with M on a map cut from a real picture, its
// picture against the export's scaled down to the level of the map's pyramid it shows, the frame
// after scrolls, clicks and drags moving the main view, a tile that cannot be read, a new map
// replacing what it shows, and the program ending mid-build.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/export.h"
#include "drawing/pyramid_build.h"
#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "platform/widgets/picture_dialog.h"
#include "shell_lookup.h"
#include "support/block_means.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "tform1.h"
#include "toverview.h"
#include "width_dialog.h"

namespace {

using tv::Bitmap;
using tv::test::BlockMeans;
using namespace test_map;

constexpr uint32_t kFrame = 0xFFFF00;
constexpr uint32_t kCross = 0xFF0000;

// A map of colCount columns cut from the real picture: tiles 1 to last, tile n cut where its cell
// lies, so that the map reads as the picture. The width is inferred from tiles 1 and 11: 10.
tv::TileList WriteRealMap(const std::string& directory, int last, int32_t colCount = 10) {
    std::filesystem::create_directories(directory);
    tv::TileList files;
    for (int n = 1; n <= last; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "t1%03d.bmp", n);
        const int row = (n - 1) / colCount, col = (n - 1) % colCount;
        tv::test::WriteTile(directory + name,
                            tv::test::RealPiece(col * 64 + 7, row * 32 + 3, 64, 32));
        files.push_back(directory + name);
    }
    return files;
}

// The export's picture of files, as Save As writes it.
Bitmap Exported(const tv::TileList& files, int32_t colCount, const std::string& path) {
    const tv::NumberedTiles tiles(files);
    int32_t rowCount = 0;
    tv::PanoramaExport(tiles, colCount, rowCount, path).Run([](int) {});
    Bitmap picture;
    tv::BmpReader().Load(path, picture);
    std::filesystem::remove(path);
    return picture;
}

void ResizeClient(TForm1& form, int width, int height) {
    const QWidget& client = *form.centralWidget();
    form.resize(form.width() + width - client.width(), form.height() + height - client.height());
    QCoreApplication::processEvents();
    ASSERT_EQ(client.size(), QSize(width, height));
}

TOverview& PressM(TForm1& form) {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_M);
    return Named<TOverview>(form, "Overview");
}

QWidget& Picture(const TOverview& overview) {
    return Named<QWidget>(overview, "Picture");
}

QString Status(const TOverview& overview) {
    return Named<QLabel>(overview, "Status").text();
}

// The overview's picture widget made width x height: the size of the level it shows, so that
// each pixel on screen is one of the level's.
void ShowAt(TOverview& overview, int width, int height) {
    const QWidget& picture = Picture(overview);
    overview.resize(overview.width() + width - picture.width(),
                    overview.height() + height - picture.height());
    QCoreApplication::processEvents();
    ASSERT_EQ(picture.size(), QSize(width, height));
}

bool Built(const TOverview& overview) {
    return QTest::qWaitFor([&] { return !Status(overview).startsWith("Построение"); }, 60000);
}

// Builds the pyramid of files at colCount columns on this thread, as the main window's build does
// on its own.
void BuildHere(const tv::TileList& files, int32_t colCount) {
    const tv::NumberedTiles tiles(files);
    tv::PyramidBuild build(tiles, colCount);
    const std::atomic<bool> cancelled = false;
    tv::PyramidStep step;
    while (build.Next(step, cancelled)) {
    }
}

// The main window's client area is 300 x 200 throughout: with 10 columns and 8 rows, the arrow
// keys reach ShiftX down to -384 (two Rights) and ShiftY down to -384 (two Downs).
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 200;

// The overview shows the finest level of the map's pyramid that fits 1024 pixels either way, a
// level's pixel the mean of a 2^level square of the export's: a map of up to 2048 pixels either
// way at half its size.
constexpr int kHalf = 1;

// shown, on which a picture of the map's level `level` lies with its corner at `at`, with the
// frame around the part of the map that the client area shows at the offsets: the view places
// the map's pixel (x, y) at (x + 64 + shiftX, y + 32 + shiftY), and the frame lies on the
// picture's pixels that hold that part's outermost ones. Edges beyond shown are not drawn.
Bitmap Framed(Bitmap shown, int level, int32_t shiftX, int32_t shiftY, QPoint at = {}) {
    const int64_t mapLeft = -64 - int64_t{shiftX}, mapTop = -32 - int64_t{shiftY};
    // C++20's >> of a negative number rounds down, as the level's pixels do.
    const int left = static_cast<int>(mapLeft >> level) + at.x();
    const int top = static_cast<int>(mapTop >> level) + at.y();
    const int right = static_cast<int>((mapLeft + kClientWidth - 1) >> level) + at.x();
    const int bottom = static_cast<int>((mapTop + kClientHeight - 1) >> level) + at.y();
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shown.Width() && y < shown.Height();
    };
    for (int x = left; x <= right; ++x) {
        if (inside(x, top)) shown.Row(top)[x] = kFrame;
        if (inside(x, bottom)) shown.Row(bottom)[x] = kFrame;
    }
    for (int y = top; y <= bottom; ++y) {
        if (inside(left, y)) shown.Row(y)[left] = kFrame;
        if (inside(right, y)) shown.Row(y)[right] = kFrame;
    }
    return shown;
}

TEST(OverviewWindow, MShowsTheWholeMapAsTheExportPaintsItWithAFrameThatFollowsTheView) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteRealMap(dir.Dir(), 80);
    const Bitmap exported = Exported(files, 10, dir.Dir() + "export.out");
    ASSERT_EQ(exported.Width(), 640);
    ASSERT_EQ(exported.Height(), 576);
    const Bitmap half = BlockMeans(exported, kHalf);
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    Open(form, driver, files[5]);

    // In Действия right after Центровать and a separator, with its key shown.
    const QList<QAction*> items = Named<QMenu>(form, "N2").actions();
    const qsizetype centre = items.indexOf(form.findChild<QAction*>("NCentr"));
    ASSERT_GE(centre, 0);
    ASSERT_GT(items.size(), centre + 2);
    EXPECT_TRUE(items[centre + 1]->isSeparator());
    EXPECT_EQ(items[centre + 2]->text(), "Обзор карты");
    EXPECT_EQ(items[centre + 2]->shortcut(), QKeySequence(Qt::Key_M));

    TOverview& overview = PressM(form);
    EXPECT_TRUE(overview.isVisible());
    EXPECT_TRUE(overview.isWindow());
    EXPECT_EQ(overview.windowTitle(), "Обзор карты");
    ShowAt(overview, 320, 288);
    ASSERT_TRUE(Built(overview));
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 80");
    EXPECT_EQ(Difference(Grabbed(Picture(overview)), Framed(half, kHalf, 0, 0)), "");

    // The frame follows the keys' scrolls and the menu's, which know no limits.
    const struct {
        const char* item;  // or a key
        Qt::Key key;
        int32_t shiftX, shiftY;  // after it
    } steps[] = {
        {nullptr, Qt::Key_Right, -192, 0},
        {nullptr, Qt::Key_Down, -192, -192},
        {"NRight", {}, -384, -192},
        {"NRight", {}, -576, -192},
        {"NRight", {}, -768, -192},
        {"NDown", {}, -768, -384},
        {"NDown", {}, -768, -576},
        {nullptr, Qt::Key_Home, 0, 0},
        {"NLeft", {}, 192, 0},
        {"NUp", {}, 192, 192},
        {"NCentr", {}, 0, 0},
    };
    for (const auto& step : steps) {
        if (step.item)
            Choose(form, step.item);
        else
            QTest::keyClick(&form, step.key);
        EXPECT_EQ(
            Difference(Grabbed(Picture(overview)), Framed(half, kHalf, step.shiftX, step.shiftY)),
            "")
            << (step.item ? step.item : "key") << " " << step.shiftX << ", " << step.shiftY;
    }
    // Resized, the picture is scaled to the window, not built again.
    overview.resize(overview.width() / 2, overview.height() / 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 80");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// A width entered in Ширина карты... builds the overview afresh at that width.
TEST(OverviewWindow, FollowsAWidthTheUserEnters) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteRealMap(dir.Dir(), 80);
    // Eight columns, ten rows and ten more: 512 x 640 pixels.
    const Bitmap exported = Exported(files, 8, dir.Dir() + "export.out");
    ASSERT_EQ(exported.Width(), 512);
    ASSERT_EQ(exported.Height(), 640);
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    Open(form, driver, files[5]);
    TOverview& overview = PressM(form);
    ShowAt(overview, 320, 288);
    ASSERT_TRUE(Built(overview));

    driver.Then<WidthDialog>([](WidthDialog& dialog) {
        QSpinBox& box = Named<QSpinBox>(dialog, "EWidth");
        box.selectAll();
        TypeText(box, "8");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    Choose(form, "NWidth");
    ShowAt(overview, 256, 320);
    ASSERT_TRUE(Built(overview));
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 80");
    EXPECT_EQ(
        Difference(Grabbed(Picture(overview)), Framed(BlockMeans(exported, kHalf), kHalf, 0, 0)),
        "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// A map far taller than wide, or far wider than tall, made of a few tiles whose numbers lie far
// apart: its overview is a line of pixels across the whole window, at least one pixel thick,
// black where the map has no tiles; not a dot.
TEST(OverviewWindow, AMapFarTallerThanWideOrWiderThanTallShowsAsALine) {
    const struct {
        const char* shape;
        std::vector<const char*> tiles;
        bool tall;
    } cases[] = {
        // Tiles 1 and 11 make it 10 cells wide; the last, tile 1,000,000, 100,000 rows long.
        {"10 x 100,000", {"t10000001.bmp", "t10000011.bmp", "t11000000.bmp"}, true},
        // Tiles 1 and 100,001 make it 100,000 cells wide and 2 rows long.
        {"100,000 x 2", {"t1000001.bmp", "t1100001.bmp"}, false},
    };
    for (const auto& c : cases) {
        const tv::test::TempDir dir;
        for (size_t n = 0; n < c.tiles.size(); ++n) {
            const int at = static_cast<int>(n) * 64;
            tv::test::WriteTile(dir.Dir() + c.tiles[n], tv::test::RealPiece(at, at, 64, 32));
        }
        TForm1 form;
        form.show();
        ResizeClient(form, kClientWidth, kClientHeight);
        form.OpenTile(dir.Dir() + c.tiles[0]);
        TOverview& overview = PressM(form);
        ASSERT_TRUE(Built(overview)) << c.shape;
        EXPECT_TRUE(Status(overview).startsWith("Обзор готов")) << Status(overview).toStdString();
        QWidget& picture = Picture(overview);
        const uint32_t dark = picture.palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
        const Bitmap shown = Grabbed(picture);
        // The lines across the window (columns for a tall map, rows for a wide one) that the map
        // covers from end to end, and how many of their pixels are black.
        const int lines = c.tall ? shown.Width() : shown.Height();
        const int length = c.tall ? shown.Height() : shown.Width();
        int covered = 0;
        for (int line = 0; line < lines; ++line) {
            int black = 0;
            bool whole = true;
            for (int at = 0; at < length && whole; ++at) {
                const uint32_t pixel = c.tall ? shown.Pixel(line, at) : shown.Pixel(at, line);
                whole = pixel != dark;
                black += pixel == 0;
            }
            if (!whole) continue;
            ++covered;
            EXPECT_GE(black, length * 9 / 10) << c.shape << ", line " << line;
        }
        EXPECT_GE(covered, 1) << c.shape;
        EXPECT_LE(covered, 2) << c.shape;
    }
}

TEST(OverviewWindow, BeforeAMapIsOpenShowsNothing) {
    TForm1 form;
    form.show();
    TOverview& overview = PressM(form);
    EXPECT_TRUE(overview.isVisible());
    EXPECT_EQ(Status(overview), "Карта не открыта");
    QWidget& picture = Picture(overview);
    const uint32_t dark = picture.palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
    EXPECT_EQ(Difference(Grabbed(picture), Bitmap(picture.width(), picture.height(), dark)), "");
    QTest::mouseClick(&picture, Qt::LeftButton, {}, {20, 20});  // nothing to move
    EXPECT_EQ(Difference(Shown(form), Erased(form)), "");
}

// A left click centres the main view on the pointer, within the arrow keys' reach from the
// centre; a drag moves it with the pointer. The main window is erased and walked each time.
TEST(OverviewWindow, AClickOrADragMovesTheMainView) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteRealMap(dir.Dir(), 80);
    const Bitmap half = BlockMeans(Exported(files, 10, dir.Dir() + "export.out"), kHalf);
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    Open(form, driver, files[5]);
    TOverview& overview = PressM(form);
    ShowAt(overview, 320, 288);
    ASSERT_TRUE(Built(overview));
    QWidget& picture = Picture(overview);

    const auto shows = [&](int32_t shiftX, int32_t shiftY) {
        return Difference(Shown(form), WalkedOver(Erased(form), files, 10, shiftX, shiftY)) +
               Difference(Grabbed(picture), Framed(half, kHalf, shiftX, shiftY));
    };
    // The overview's point (x, y) lies on the map's pixel (2x, 2y), and the centre of the client
    // area, (150, 100), shows the map's pixel (x, y) at ShiftX = 86 - x, ShiftY = 68 - y.
    const struct {
        QPoint at;
        int32_t shiftX, shiftY;
    } clicks[] = {
        {{43, 34}, 0, 0},       {{150, 100}, -214, -132},
        {{200, 75}, -314, -82}, {{319, 287}, -384, -384},  // held at the keys' reach
        {{5, 5}, 0, 0},                                    // and at the centre
        {{210, 10}, -334, 0},
    };
    for (const auto& click : clicks) {
        QTest::mouseClick(&picture, Qt::LeftButton, {}, click.at);
        EXPECT_EQ(shows(click.shiftX, click.shiftY), "") << click.at.x() << ", " << click.at.y();
    }
    // Another button does nothing.
    QTest::mouseClick(&picture, Qt::RightButton, {}, {150, 100});
    EXPECT_EQ(shows(-334, 0), "");

    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, picture.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&picture, &event);
    };
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    EXPECT_EQ(shows(-14, -32), "");
    send(QEvent::MouseMove, {100, 75}, Qt::LeftButton);
    EXPECT_EQ(shows(-114, -82), "");
    // Half a pixel on, the map's odd pixel (201, 151): the frame's edges lie on the pixels
    // that hold the view's outermost ones.
    send(QEvent::MouseMove, {100.5, 75.5}, Qt::LeftButton);
    EXPECT_EQ(shows(-115, -83), "");
    send(QEvent::MouseMove, {200, 150}, Qt::LeftButton);
    EXPECT_EQ(shows(-314, -232), "");
    send(QEvent::MouseMove, {315, 10}, Qt::LeftButton);
    EXPECT_EQ(shows(-384, 0), "");
    send(QEvent::MouseButtonRelease, {315, 10}, Qt::NoButton);
    send(QEvent::MouseMove, {25, 25}, Qt::NoButton);  // the button is up: nothing moves
    EXPECT_EQ(shows(-384, 0), "");
    // The keys go on from where the overview left the view.
    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_EQ(Difference(Grabbed(picture), Framed(half, kHalf, -192, 0)), "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// A tile that cannot be read is a black cell with a red cross, counted in the status line; the
// overview opens no error box.
TEST(OverviewWindow, ATileThatCannotBeReadIsCrossedAndCounted) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteRealMap(dir.Dir(), 80);
    // Tile 30, cell (3, 10), lies at (576, 64) in the export, beyond the main window's client area.
    tv::test::WriteTile(files[29], Bitmap(64, 32));
    const Bitmap exported = Exported(files, 10, dir.Dir() + "export.out");
    dir.Write(std::filesystem::path(files[29]).filename().string(), "BM not a picture");
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    Open(form, driver, files[5]);
    TOverview& overview = PressM(form);
    ShowAt(overview, 320, 288);
    ASSERT_TRUE(Built(overview));
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 79. Не прочитано плиток: 1");

    const Bitmap shown = Grabbed(Picture(overview));
    const Bitmap expected = Framed(BlockMeans(exported, kHalf), kHalf, 0, 0);
    // The cell at half its size.
    const QRect cell(288, 32, 32, 16);
    int red = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (!cell.contains(x, y)) {
                ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
            } else if (shown.Pixel(x, y) == kCross) {
                ++red;
            } else {
                ASSERT_EQ(shown.Pixel(x, y), 0u) << x << ", " << y;
            }
        }
    }
    // Both diagonals, corner to corner: red in every column of the cell, at its corners.
    EXPECT_GE(red, 2 * (cell.width() - 4));
    for (int x = cell.left(); x <= cell.right(); ++x) {
        int inColumn = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) inColumn += shown.Pixel(x, y) == kCross;
        EXPECT_GE(inColumn, 1) << x;
    }
    for (const QPoint corner :
         {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        EXPECT_EQ(shown.Pixel(corner.x(), corner.y()), kCross) << corner.x() << ", " << corner.y();
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// A name whose number does not convert fails the open wherever it is listed: the main window
// reports it, and the overview has no map to show.
TEST(OverviewWindow, AMapWithANameThatDoesNotConvertIsNotShown) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteRealMap(dir.Dir(), 80);
    dir.Write("t1_x.bmp", "");
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    QStringList texts;
    driver.Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
        TypeFileNameAndEnter(dialog, QString::fromStdString(files[5]));
    });
    ReadErrorBox(driver, texts);
    Choose(form, "NFOpen");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("'_x' is not a valid integer value")) << texts[0].toStdString();
    TOverview& overview = PressM(form);
    EXPECT_EQ(Status(overview), "Карта не открыта");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// A map opened while the main window builds another's pyramid: the overview shows the new map's
// picture and status, with nothing of the old one drawn into it, not even what its build sent
// before it stopped. Closed, the overview still follows the maps opened meanwhile, and shows the
// last one's whole picture when it is shown again.
TEST(OverviewWindow, ANewMapReplacesThePictureAndTheStatus) {
    const tv::test::TempDir dir;
    // Ten columns, 300 rows and ten more: 640 x 9,920 pixels, shown at 1/16, 40 x 620.
    const tv::TileList large = WriteRealMap(dir.Dir() + "large/", 3000);
    const Bitmap largeExported = Exported(large, 10, dir.Dir() + "export.out");
    ASSERT_EQ(largeExported.Width(), 640);
    ASSERT_EQ(largeExported.Height(), 9920);
    constexpr int kSixteenth = 4;
    // Ten columns, three rows and ten more: 640 x 416 pixels.
    const tv::TileList small = WriteRealMap(dir.Dir() + "small/", 30);
    const Bitmap smallExported = Exported(small, 10, dir.Dir() + "export.out");
    ASSERT_EQ(smallExported.Width(), 640);
    ASSERT_EQ(smallExported.Height(), 416);
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    TOverview& overview = PressM(form);
    form.OpenTile(large[1]);
    EXPECT_TRUE(Status(overview).startsWith("Построение обзора")) << Status(overview).toStdString();
    form.OpenTile(small[1]);  // at once: the large map's build has only begun
    ShowAt(overview, 320, 208);
    ASSERT_TRUE(Built(overview));
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 30");
    EXPECT_EQ(Difference(Grabbed(Picture(overview)),
                         Framed(BlockMeans(smallExported, kHalf), kHalf, 0, 0)),
              "");

    overview.close();
    form.OpenTile(large[1]);
    ASSERT_TRUE(Built(overview));
    EXPECT_EQ(Status(overview), "Обзор готов, плиток: 3000");
    TOverview& again = PressM(form);
    EXPECT_EQ(&again, &overview);
    // The picture, narrower than the widget can be, lies in the middle of it.
    ShowAt(overview, 200, 620);
    QWidget& picture = Picture(overview);
    Bitmap expected(200, 620, picture.palette().color(QPalette::Dark).rgb() & 0xFFFFFF);
    tv::Canvas(expected).Draw(80, 0, BlockMeans(largeExported, kSixteenth));
    EXPECT_EQ(Difference(Grabbed(picture), Framed(expected, kSixteenth, 0, 0, {80, 0})), "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// The program ends (its main window closes) while the pyramid of a large map is being built: the
// build stops there, so that the program ends without reading the rest of the map; the overview
// shows no step of it from then on.
TEST(OverviewWindow, TheProgramEndingStopsTheBuild) {
    const tv::test::TempDir dir;
    const tv::TileList large = WriteRealMap(dir.Dir(), 3000);
    TForm1 form;
    form.show();
    ResizeClient(form, kClientWidth, kClientHeight);
    ModalDriver driver;
    TOverview& overview = PressM(form);
    // Closed as soon as the overview shows the build under way, each of its steps an event. The
    // build takes a moment only: a close that came after its end is tried again.
    QString closedAt;
    for (int attempt = 0; attempt < 10 && !closedAt.startsWith("Построение"); ++attempt) {
        form.show();
        form.OpenTile(large[1]);
        while (Status(overview) == "Построение обзора: 0 %")
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(form.close());
        closedAt = Status(overview);
    }
    ASSERT_TRUE(closedAt.startsWith("Построение обзора")) << closedAt.toStdString();
    const Bitmap stopped = Grabbed(Picture(overview));
    // As long as a whole build of the map takes, spent here building it: a build still going
    // would have sent its steps meanwhile.
    BuildHere(large, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(Status(overview), closedAt);
    EXPECT_EQ(Difference(Grabbed(Picture(overview)), stopped), "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

}  // namespace
