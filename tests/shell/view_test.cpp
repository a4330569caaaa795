// The map in the main window as the user sees it: opened through the dialog, moved by the menu's
// commands and the arrow keys, and what a tile that cannot be drawn shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/literal_walk.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using namespace test_map;

TEST(MainWindowView, OpeningShowsTheMapAndTheCommandsMoveIt) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    EXPECT_EQ(Difference(Shown(form), Erased(form)), "");  // nothing before a map is open

    Open(form, driver, dir.Dir() + "t1005.bmp");
    ASSERT_EQ(form.windowTitle(), "Tessaview 1.2");
    Bitmap expected = WalkedOver(Erased(form), files, kColumns, 0, 0);
    ASSERT_EQ(Difference(Shown(form), expected), "");

    // Each scroll moves by 192 pixels and paints over what was shown, without erasing; Clear
    // erases first; the menu applies no limits.
    const struct {
        const char* item;
        int32_t shiftX, shiftY;
        bool erases;
    } steps[] = {
        {"NRight", -192, 0, false},  {"NDown", -192, -192, false}, {"NLeft", 0, -192, false},
        {"NLeft", 192, -192, false}, {"NUp", 192, 0, false},       {"NUp", 192, 192, false},
        {"NClr", 192, 192, true},    {"DRep", 192, 192, false},    {"NCentr", 0, 0, false},
    };
    for (const auto& step : steps) {
        Choose(form, step.item);
        expected = WalkedOver(step.erases ? Erased(form) : expected, files, kColumns, step.shiftX,
                              step.shiftY);
        ASSERT_EQ(Difference(Shown(form), expected), "") << step.item;
    }
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// "tessaview t1002.bmp", as the desktop's "Open with" starts it, from the tile's directory.
TEST(MainWindowView, OpensATileHandedToTheProgram) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    form.OpenTile("t1002.bmp");
    std::filesystem::current_path(before);
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, kColumns, 0, 0)), "");
}

TEST(MainWindowView, ArrowKeysScrollWithinTheGrid) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    // A client area 500 pixels wide: with 10 columns, Right is accepted once (564 < 640).
    form.resize(form.width() + 500 - form.centralWidget()->width(), form.height());
    ASSERT_EQ(form.centralWidget()->width(), 500);
    ModalDriver driver;

    QTest::keyClick(&form, Qt::Key_Right);  // keys do nothing before a map is arranged
    EXPECT_EQ(Difference(Shown(form), Erased(form)), "");

    Open(form, driver, dir.Dir() + "t1002.bmp");
    Bitmap expected = Shown(form);
    const struct {
        Qt::Key key;
        bool moves;
        int32_t shiftX, shiftY;  // after the key
    } presses[] = {
        {Qt::Key_Left, false, 0, 0},      // ShiftX + 64 < -64 fails at 0
        {Qt::Key_Up, false, 0, 0},        // and so does ShiftY + 32 < -32
        {Qt::Key_Right, true, -192, 0},   // 564 < 640
        {Qt::Key_Right, false, -192, 0},  // 564 < 448 fails
        {Qt::Key_Left, true, 0, 0},       // accepted at -192
        {Qt::Key_Down, true, 0, -192},
        {Qt::Key_Up, true, 0, 0},
        {Qt::Key_Right, true, -192, 0},
        {Qt::Key_Home, true, 0, 0},  // centres
        {Qt::Key_Right, true, -192, 0},
        {Qt::Key_Clear, true, 0, 0},  // keypad 5 without Num Lock: centres
    };
    for (const auto& press : presses) {
        QTest::keyClick(&form, press.key);
        if (press.moves)
            expected = WalkedOver(expected, files, kColumns, press.shiftX, press.shiftY);
        ASSERT_EQ(Difference(Shown(form), expected), "") << "key " << press.key;
    }
    // Down goes on while the last row lies low enough: 24 rows of 32 pixels against a client
    // area 256 pixels less high.
    const int height = form.centralWidget()->height();
    int downs = 0;
    for (int32_t shiftY = 0; height - 256 < kRows * 32 + shiftY; shiftY -= 192) ++downs;
    for (int i = 0; i < downs + 2; ++i) QTest::keyClick(&form, Qt::Key_Down);
    expected = Erased(form);
    for (int i = 0; i <= downs; ++i) expected = WalkedOver(expected, files, kColumns, 0, -192 * i);
    QTest::keyClick(&form, Qt::Key_Delete);  // Clear: erased, then the grid where it now is
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, kColumns, 0, -192 * downs)),
              "");
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(MainWindowView, ATileThatCannotBeDrawnIsReportedOnce) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");

    // The tile of cell 14 is deleted after the scan. Paints of the growing window fail on it;
    // the first says so, the rest stay silent, until the user runs a command.
    std::filesystem::remove(files[13]);
    QStringList texts;
    ReadErrorBox(driver, texts);
    for (int grow = 1; grow <= 3; ++grow) form.resize(form.width() + 10, form.height() + 10);
    const QString cannotOpen = QString::fromStdString("Cannot open file \"" + files[13] +
                                                      "\". No such file or directory.");
    EXPECT_EQ(texts, QStringList{cannotOpen});
    // The cells before the tile are painted; the walk stopped at its cell.
    const Bitmap shown = Shown(form);
    EXPECT_EQ(shown.Pixel(192 + 5, 64 + 5), TileColour(13));  // cell 13: (2, 3)
    EXPECT_EQ(shown.Pixel(256 + 5, 64 + 5), 0u);              // cell 14: black, no tile

    ReadErrorBox(driver, texts);
    Choose(form, "DRep");
    EXPECT_EQ(texts, (QStringList{cannotOpen, cannotOpen}));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();

    // A broken tile in a map being opened: Centre, Refresh and Clear all fail on it, once shown.
    dir.Write(TileName(14), "not a bitmap");
    texts.clear();
    driver.Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
        TypeFileNameAndEnter(dialog, QString::fromStdString(dir.Dir() + "t1002.bmp"));
    });
    ReadErrorBox(driver, texts);
    Choose(form, "NFOpen");
    EXPECT_EQ(texts, QStringList{"Stream read error."});
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// shown with the grid walked over it from the files as they are now, as far as the walk gets.
Bitmap WalkedAsFarAsItGoes(Bitmap shown, const tv::TileList& files, int32_t shiftX,
                           int32_t shiftY) {
    tv::Canvas canvas(shown);
    int32_t rowCount = 0;
    try {
        tv::test::LiteralWalk(files, kColumns, rowCount,
                              {true, shiftX, shiftY, shown.Width(), shown.Height()}, canvas);
    } catch (const tv::Error&) {
    }
    return shown;
}

// The window draws again what it has decoded before, never a tile whose file has changed since:
// whatever moves the view, it shows the files as they are.
TEST(MainWindowView, ShowsEachTileAsItsFileIsNow) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    QWidget& area = *form.centralWidget();
    const auto rewrite = [&](int n) {
        tv::test::RewriteTileKeepingTimes(files[n - 1], tv::test::RealPiece(n * 40, n * 9, 64, 32));
    };
    QStringList errors;
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> act;
        bool erases;
        int32_t shiftX, shiftY;  // after the act
    } steps[] = {
        {"nothing changed, Обновить", [] {}, [&] { Choose(form, "DRep"); }, false, 0, 0},
        {"tile 13 rewritten in place, its size and times kept, Обновить", [&] { rewrite(13); },
         [&] { Choose(form, "DRep"); }, false, 0, 0},
        {"tile 14 replaced by a file renamed over it, the arrow key Down",
         [&] { tv::test::ReplaceTileKeepingTimes(files[13], tv::test::RealPiece(7, 99, 64, 32)); },
         [&] { QTest::keyClick(&form, Qt::Key_Down); }, false, 0, -192},
        {"tile 23 rewritten, a step of a drag", [&] { rewrite(23); },
         [&] {
             QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(300, 300));
             QTest::mouseMove(&area, QPoint(300, 310));
             QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(300, 310));
         },
         true, 0, -182},
        {"tile 33 rewritten, a notch of the wheel", [&] { rewrite(33); },
         [&] { TurnWheel(form, QPoint(300, 300), QPoint(0, 120)); }, false, 0, 10},
        {"tile 15 deleted, Обновить", [&] { std::filesystem::remove(files[14]); },
         [&] {
             ReadErrorBox(driver, errors);
             Choose(form, "DRep");
         },
         false, 0, 10},
        {"tile 15 back with another picture, Очистить",
         [&] { tv::test::WriteTile(files[14], tv::test::RealPiece(300, 200, 64, 32)); },
         [&] { Choose(form, "NClr"); }, true, 0, 10},
    };
    Bitmap expected = Shown(form);
    for (const auto& step : steps) {
        step.change();
        step.act();
        expected = WalkedAsFarAsItGoes(step.erases ? Erased(form) : expected, files, step.shiftX,
                                       step.shiftY);
        ASSERT_EQ(Difference(Shown(form), expected), "") << step.what;
    }
    EXPECT_EQ(errors, QStringList{QString::fromStdString("Cannot open file \"" + files[14] +
                                                         "\". No such file or directory.")});
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(MainWindowView, PaintsWaitUntilTheListIsArranged) {
    const tv::test::TempDir first, second;
    WriteMap(first);
    WriteMap(second, 100);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, first.Dir() + "t1002.bmp");

    // While the second map is put in order, the window grows: the uncovered strip is erased,
    // and nothing walks the half-arranged list onto it.
    uint32_t strip = 0;
    bool grown = false;
    QObject::connect(&Named<QProgressBar>(form, "ProgressBar1"), &QProgressBar::valueChanged, &form,
                     [&] {
                         if (grown) return;
                         grown = true;
                         form.resize(form.width() + 100, form.height());
                         strip = Shown(form).Pixel(form.centralWidget()->width() - 50, 40);
                     });
    Open(form, driver, second.Dir() + "t1002.bmp");
    ASSERT_TRUE(grown);
    EXPECT_EQ(strip, Background(form));
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(MainWindowView, OpensAMapWhoseLastTileIsNumberedAtTheLimit) {
    const tv::test::TempDir dir;
    // Tiles 1, 11 (ten cells wide) and 2147483647: over two billion cells.
    tv::TileList files;
    for (const char* name : {"t11.bmp", "t111.bmp", "t12147483647.bmp"}) {
        files.push_back(dir.Dir() + name);
        tv::test::WriteTile(files.back(), Bitmap(64, 32, 0x00FF00));
    }
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t11.bmp");
    // Tile 11 stands in cell (2, 1); the grid, 640 pixels wide, goes on far below.
    const Bitmap shown = Shown(form);
    EXPECT_EQ(shown.Pixel(64 + 5, 64 + 5), 0x00FF00u);
    EXPECT_EQ(shown.Pixel(64 + 639, shown.Height() - 1), 0u);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(Shown(form).Pixel(64 + 5, 5), 0u);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

}  // namespace
