// Moving around a map in the main window besides the arrow keys: the wheel, a drag with the left
// button and the page keys, each checked against the walks it should leave on the client area.
#include <gtest/gtest.h>

#include <QCursor>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <vector>

#include "drawing/view.h"
#include "map_fixture.h"
#include "modal_driver.h"
#include "shell_lookup.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using tv::ViewOffsets;
using namespace test_map;

// The map of map_fixture.h opened in a window whose client area is 500 x 480: the arrow keys
// reach ShiftX -192 (Right once: 564 < 640) and ShiftY -576 (Down while 224 < 768 + ShiftY).
class Moving : public testing::Test {
  protected:
    void SetUp() override {
        files_ = WriteMap(dir_);
        form_.show();
        const QSize client = form_.centralWidget()->size();
        form_.resize(form_.width() + 500 - client.width(), form_.height() + 480 - client.height());
        ASSERT_EQ(form_.centralWidget()->size(), QSize(500, 480));
        Open(form_, driver_, dir_.Dir() + "t1002.bmp");
        ASSERT_EQ(Difference(Shown(form_), WalkedOver(Erased(form_), files_, kColumns, 0, 0)), "");
    }

    void TearDown() override {
        EXPECT_TRUE(driver_.Unexpected().isEmpty()) << driver_.Unexpected().join(',').toStdString();
    }

    QWidget& Area() { return *form_.centralWidget(); }

    // Turns the wheel over the client area's centre. The client area leaves the wheel to the
    // window, where it lands.
    void Turn(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TurnWheel(form_, Area().rect().center(), angle, modifiers);
    }

    Bitmap Walked(Bitmap shown, const std::vector<ViewOffsets>& walks) const {
        for (const ViewOffsets& at : walks)
            shown = WalkedOver(std::move(shown), files_, kColumns, at.shiftX, at.shiftY);
        return shown;
    }

    Qt::CursorShape Cursor() { return Area().cursor().shape(); }

    const tv::test::TempDir dir_;
    tv::TileList files_;
    TForm1 form_;
    ModalDriver driver_;
};

// Each notch runs the arrow key's command, with the key's limit; small steps add up to a notch.
TEST_F(Moving, TheWheelScrollsAsTheArrowKeysDo) {
    const struct {
        const char* what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        std::vector<ViewOffsets> walks;  // the scrolls it runs, each painting over the last
    } turns[] = {
        {"away from the user at the top: Up is refused", {0, 120}, {}, {}},
        {"towards the user: Down", {0, -120}, {}, {{0, -192}}},
        {"a touchpad's first third of a notch", {0, -40}, {}, {}},
        {"its second", {0, -40}, {}, {}},
        {"its third: a whole notch", {0, -40}, {}, {{0, -384}}},
        {"most of a notch the other way", {0, 100}, {}, {}},
        {"the rest of it", {0, 20}, {}, {{0, -192}}},
        {"four notches: Down stops after two", {0, -480}, {}, {{0, -384}, {0, -576}}},
        {"Shift, towards the user: Right", {0, -120}, Qt::ShiftModifier, {{-192, -576}}},
        {"Shift, again: Right is refused", {0, -120}, Qt::ShiftModifier, {}},
        {"the horizontal wheel to the left: Left", {120, 0}, {}, {{0, -576}}},
        {"the horizontal wheel to the right: Right", {-120, 0}, {}, {{-192, -576}}},
        {"Shift, away from the user: Left", {0, 120}, Qt::ShiftModifier, {{0, -576}}},
        {"four notches away: Up three times", {0, 480}, {}, {{0, -384}, {0, -192}, {0, 0}}},
    };
    Bitmap expected = Shown(form_);
    // Over the menu bar the wheel is not the map's.
    ASSERT_GT(Area().y(), 0);
    TurnWheel(form_, QPoint(100, -Area().y() / 2), QPoint(0, -120));
    ASSERT_EQ(Difference(Shown(form_), expected), "") << "over the menu bar";
    for (const auto& turn : turns) {
        Turn(turn.angle, turn.modifiers);
        expected = Walked(expected, turn.walks);
        ASSERT_EQ(Difference(Shown(form_), expected), "") << turn.what;
    }
}

TEST(MovingBeforeAMap, TheWheelADragAndThePageKeysDoNothing) {
    TForm1 form;
    form.show();
    QWidget& area = *form.centralWidget();
    TurnWheel(form, QPoint(100, 100), QPoint(0, -120));
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(area.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&area, QPoint(50, 20));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::keyClick(&form, Qt::Key_PageDown);
    EXPECT_EQ(Difference(Shown(form), Erased(form)), "");
}

// The picture follows the pointer pixel by pixel while the left button holds it, up to where the
// arrow keys reach; each step erases first, so the strips the grid uncovers show the background.
TEST_F(Moving, ADragMovesThePictureWithThePointer) {
    const struct {
        QPoint to;
        bool walks;
        ViewOffsets after;
    } steps[] = {
        {{350, 240}, false, {0, 0}},  // where the button went down
        {{340, 235}, true, {-10, -5}},       {{300, 200}, true, {-50, -40}},
        {{360, 260}, true, {0, 0}},          // held at the centre: the left and top bands erased
        {{380, 300}, false, {0, 0}},         // further that way: nothing more
        {{370, 300}, true, {-10, 0}},        // and back at once
        {{-300, -900}, true, {-192, -576}},  // held where Right and Down stop
        {{-400, -950}, false, {-192, -576}}, {{-392, -950}, true, {-184, -576}},
    };
    QTest::mousePress(&Area(), Qt::LeftButton, {}, QPoint(350, 240));
    EXPECT_EQ(Cursor(), Qt::ClosedHandCursor);
    Bitmap expected = Shown(form_);
    for (const auto& step : steps) {
        QTest::mouseMove(&Area(), step.to);
        if (step.walks)
            expected =
                WalkedOver(Erased(form_), files_, kColumns, step.after.shiftX, step.after.shiftY);
        ASSERT_EQ(Difference(Shown(form_), expected), "") << step.to.x() << ", " << step.to.y();
        EXPECT_EQ(Cursor(), Qt::ClosedHandCursor);
    }
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, QPoint(-392, -950));
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    // The view is where the drag left it: the arrow keys go on from there.
    QTest::keyClick(&form_, Qt::Key_Left);
    expected = WalkedOver(expected, files_, kColumns, -184 + 192, -576);
    EXPECT_EQ(Difference(Shown(form_), expected), "");
}

TEST_F(Moving, AClickDrawsNothingAndADragFromBeyondTheRangeOnlyComesBack) {
    // The menu's scrolls have no limit: the picture 192 pixels right of the centre, painted over
    // what was shown, leaves the old picture in the strip it uncovered.
    Choose(form_, "NLeft");
    Bitmap expected = WalkedOver(Shown(form_), files_, kColumns, 192, 0);
    ASSERT_EQ(Difference(Shown(form_), expected), "");

    QTest::mouseClick(&Area(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(Difference(Shown(form_), expected), "") << "a click walked";
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    const struct {
        QPoint to;
        bool walks;
        ViewOffsets after;
    } steps[] = {
        {{150, 200}, true, {142, 0}},    // back towards the range
        {{180, 200}, false, {142, 0}},   // not further away
        {{180, 230}, false, {142, 0}},   // nor down, beyond the centre
        {{180, 170}, true, {142, -60}},  // up is within the range
    };
    QTest::mousePress(&Area(), Qt::LeftButton, {}, QPoint(200, 200));
    for (const auto& step : steps) {
        QTest::mouseMove(&Area(), step.to);
        if (step.walks)
            expected =
                WalkedOver(Erased(form_), files_, kColumns, step.after.shiftX, step.after.shiftY);
        ASSERT_EQ(Difference(Shown(form_), expected), "") << step.to.x() << ", " << step.to.y();
    }
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, QPoint(180, 170));
}

// A tile that fails during a drag is reported once, and its error box ends the drag: the box took
// the button's release.
TEST_F(Moving, ATileThatFailsEndsTheDrag) {
    std::filesystem::remove(files_[13]);  // tile 14, in view
    QStringList texts;
    ReadErrorBox(driver_, texts);
    QTest::mousePress(&Area(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(&Area(), QPoint(290, 200));
    EXPECT_EQ(texts, QStringList{QString::fromStdString("Cannot open file \"" + files_[13] +
                                                        "\". No such file or directory.")});
    EXPECT_TRUE(driver_.Done());
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    // Moves that come after the box, the button still down, do not walk again.
    const Bitmap shown = Shown(form_);
    QTest::mouseMove(&Area(), QPoint(250, 180));
    EXPECT_EQ(Difference(Shown(form_), shown), "");
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, QPoint(250, 180));
}

// Page Down and Up move by the client area's height in whole rows (480: 15 rows), with Shift by
// its width in whole columns (500: 7 columns, 448 pixels), as far as the arrow keys reach, and
// erase as they draw.
TEST_F(Moving, ThePageKeysMoveByTheClientAreaInWholeCells) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool walks;
        ViewOffsets after;
    } presses[] = {
        {Qt::Key_PageUp, {}, false, {0, 0}},  // Up is refused at the top
        {Qt::Key_PageDown, {}, true, {0, -480}},
        {Qt::Key_PageDown, {}, true, {0, -576}},  // where Down stops
        {Qt::Key_PageDown, {}, false, {0, -576}},
        {Qt::Key_PageUp, {}, true, {0, -96}},
        {Qt::Key_PageDown, Qt::ShiftModifier, true, {-192, -96}},  // where Right stops
        {Qt::Key_PageDown, Qt::ShiftModifier, false, {-192, -96}},
        {Qt::Key_PageUp, Qt::ShiftModifier, true, {0, -96}},
        {Qt::Key_PageUp, {}, true, {0, 0}},
    };
    Bitmap expected = Shown(form_);
    for (const auto& press : presses) {
        QTest::keyClick(&form_, press.key, press.modifiers);
        if (press.walks)
            expected =
                WalkedOver(Erased(form_), files_, kColumns, press.after.shiftX, press.after.shiftY);
        ASSERT_EQ(Difference(Shown(form_), expected), "")
            << press.key << " to " << press.after.shiftX << ", " << press.after.shiftY;
    }
}

// While a map is saved the window takes no input: the wheel, a drag and the page keys are dropped,
// not saved for later.
TEST_F(Moving, NothingMovesWhileAMapIsSaved) {
    const tv::test::TempDir out;
    const Bitmap before = Shown(form_);
    bool acted = false;
    Bitmap during;
    auto* bar = &Named<QProgressBar>(form_, "ProgressBar1");
    QObject::connect(bar, &QProgressBar::valueChanged, &form_, [&] {
        if (acted) return;
        acted = true;
        Turn({0, -120});
        QTest::keyClick(&form_, Qt::Key_PageDown);
        QTest::mousePress(&Area(), Qt::LeftButton, {}, QPoint(300, 300));
        QTest::mouseMove(&Area(), QPoint(200, 200));
        during = Shown(form_);
        EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    });
    TypeSaveName(driver_, out.Dir() + "map.bmp");
    Choose(form_, "NFSaveAs");
    ASSERT_TRUE(acted);
    EXPECT_EQ(Difference(during, before), "");
    // The button still down once the export is done: the press was dropped, so is the move.
    QTest::mouseMove(&Area(), QPoint(100, 100));
    QTest::mouseRelease(&Area(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(Difference(Shown(form_), before), "");
    EXPECT_TRUE(std::filesystem::exists(out.Dir() + "map.bmp"));
}

TEST(MovingHelp, TellsTheWheelTheDragAndThePageKeys) {
    TForm1 form;
    QString text;
    ModalDriver driver;
    driver.Then<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    Choose(form, "NHelp");
    for (const char* part : {"Page Down", "Page Up", "Shift", "колесо", "наклон колеса",
                             "перетаскивание левой кнопкой"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

}  // namespace
