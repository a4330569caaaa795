// Действия → "Ширина карты...": the widths the dialog shows, the suggestion worked out in the
// background and taken with one button, and the width chosen as the view and Save As use it until
// another map is opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "shell_lookup.h"
#include "support/backgrounds.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "tform1.h"
#include "width_dialog.h"

namespace {

using tv::Bitmap;
using namespace test_map;

// What the width dialog showed as it came up, before its event loop ran: nothing that work in the
// background sent can have arrived by then.
class ShownAtFirst : public QObject {
  public:
    ShownAtFirst() { qApp->installEventFilter(this); }
    ~ShownAtFirst() override { qApp->removeEventFilter(this); }
    QString title, inferred, suggested;
    bool takeEnabled = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<WidthDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            title = dialog->windowTitle();
            inferred = Named<QLabel>(*dialog, "LInferred").text();
            suggested = Named<QLabel>(*dialog, "LSuggested").text();
            takeEnabled = Named<QPushButton>(*dialog, "BTake").isEnabled();
        }
        return false;
    }
};

// The width dialog's size as it showed.
class SizeAtShow : public QObject {
  public:
    SizeAtShow() { qApp->installEventFilter(this); }
    ~SizeAtShow() override { qApp->removeEventFilter(this); }
    QSize size;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<WidthDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) size = dialog->size();
        return false;
    }
};

// Waits in the dialog until the pictures' width has arrived, and returns its caption.
QString AwaitSuggestion(WidthDialog& dialog) {
    QLabel& label = Named<QLabel>(dialog, "LSuggested");
    EXPECT_TRUE(QTest::qWaitFor([&label] { return label.text() != "вычисляется..."; }, 60000));
    return label.text();
}

// The next modal window is the width dialog: types width into its spin box and presses Enter.
void TypeWidth(ModalDriver& driver, const QString& width) {
    driver.Then<WidthDialog>([width](WidthDialog& dialog) {
        QSpinBox& box = Named<QSpinBox>(dialog, "EWidth");
        box.selectAll();
        TypeText(box, width);
        QTest::keyClick(&box, Qt::Key_Return);
    });
}

// Saves the map shown in form and writes the same map with tessaview-export and options; true when
// the two files hold the same bytes.
bool SavesAsTheCommandLine(TForm1& form, ModalDriver& driver, const std::string& tile,
                           const std::string& options) {
    const tv::test::TempDir out;
    TypeSaveName(driver, out.Dir() + "window.bmp");
    Choose(form, "NFSaveAs");
    const std::string command = std::string(TESSAVIEW_EXPORT) + " " + options + " '" + tile +
                                "' '" + out.Dir() + "command.bmp'";
    if (std::system(command.c_str()) != 0) return false;
    const std::string saved = tv::test::ReadText(out.Dir() + "window.bmp");
    return saved.size() > 54 && saved == tv::test::ReadText(out.Dir() + "command.bmp");
}

// The map of the issue, cut from a real picture: t10001.bmp to t11200.bmp, complete, 40 cells
// wide; its numbers make it 10 wide, its pictures 40.
TEST(WidthDialog, SuggestsTheWidthOfThePicturesAndTakesItWithOneButton) {
    const tv::test::TempDir dir;
    tv::test::WriteRealMap(dir.Dir(), "licorice-l", 40, 1200);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t10001.bmp");
    ASSERT_EQ(form.State().ColCount, 10);
    const tv::TileList files = form.State().Files.Files();  // in name order, as ordered

    const ShownAtFirst first;
    QString suggested;
    driver.Then<WidthDialog>([&suggested](WidthDialog& dialog) {
        suggested = AwaitSuggestion(dialog);
        EXPECT_EQ(Named<QSpinBox>(dialog, "EWidth").value(), 10);  // the width in use
        EXPECT_EQ(Named<QSpinBox>(dialog, "EWidth").maximum(), 1200);
        EXPECT_EQ(Named<QSpinBox>(dialog, "EWidth").minimum(), 1);
        Named<QPushButton>(dialog, "BTake").click();
    });
    Choose(form, "NWidth");
    EXPECT_EQ(first.title, "Ширина карты");
    EXPECT_EQ(first.inferred, "10");
    EXPECT_EQ(first.suggested, "вычисляется...");
    EXPECT_FALSE(first.takeEnabled);
    EXPECT_EQ(suggested, "40");
    EXPECT_EQ(form.State().ColCount, 40);
    EXPECT_EQ(form.State().RowCount, 30);
    // Centred and cleared, as after opening.
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, 40, 0, 0)), "");
    EXPECT_TRUE(SavesAsTheCommandLine(form, driver, dir.Dir() + "t10001.bmp", "--columns auto"));

    // The suggestion is kept for the map: the dialog shows it at once the next time.
    driver.Then<WidthDialog>([](WidthDialog& dialog) { dialog.reject(); });
    Choose(form, "NWidth");
    EXPECT_EQ(first.suggested, "40");
    EXPECT_TRUE(first.takeEnabled);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(WidthDialog, AWidthTypedIsUsedByTheViewAndSaveAsUntilAnotherMapIsOpened) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    const std::string tile = dir.Dir() + "t1002.bmp";
    TForm1 form;
    form.show();
    ModalDriver driver;
    Choose(form, "NWidth");  // before a map is loaded: no dialog
    Open(form, driver, tile);
    Choose(form, "NDown");

    TypeWidth(driver, "5");
    Choose(form, "NWidth");
    EXPECT_EQ(form.State().ColCount, 5);
    EXPECT_EQ(form.State().RowCount, 240 / 5);
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, 5, 0, 0)), "");
    EXPECT_TRUE(SavesAsTheCommandLine(form, driver, tile, "--columns 5"));

    // Cancelled, the dialog changes nothing; nor does a cancelled open dialog, which arranges the
    // same list again.
    driver.Then<WidthDialog>([](WidthDialog& dialog) {
        TypeText(Named<QSpinBox>(dialog, "EWidth"), "7");
        PressKey(dialog, Qt::Key_Escape);
    });
    Choose(form, "NWidth");
    driver.Then<tv::PictureDialog>(
        [](tv::PictureDialog& dialog) { PressKey(dialog, Qt::Key_Escape); });
    Choose(form, "NFOpen");
    EXPECT_EQ(form.State().ColCount, 5);
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, 5, 0, 0)), "");

    // Opening a map, the same one included, brings back the width its numbers give.
    Open(form, driver, tile);
    EXPECT_EQ(form.State().ColCount, kColumns);
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, kColumns, 0, 0)), "");
    EXPECT_TRUE(SavesAsTheCommandLine(form, driver, tile, ""));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// Closed before its suggestion arrives, the dialog stops the work: the window goes on, and the
// next dialog starts afresh.
TEST(WidthDialog, ClosedEarlyStopsItsWorkAndTheNextOneStartsAfresh) {
    const tv::test::TempDir dir;
    tv::test::WriteRealMap(dir.Dir(), "wood-l", 30, 1200, {11, 21});
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t10001.bmp");
    ASSERT_EQ(form.State().ColCount, 30);
    const ShownAtFirst first;
    driver.Then<WidthDialog>([](WidthDialog& dialog) { PressKey(dialog, Qt::Key_Escape); });
    Choose(form, "NWidth");
    EXPECT_EQ(first.suggested, "вычисляется...");
    QString suggested;
    driver.Then<WidthDialog>([&suggested](WidthDialog& dialog) {
        suggested = AwaitSuggestion(dialog);
        PressKey(dialog, Qt::Key_Return);  // OK keeps the width in the box: the one in use
    });
    Choose(form, "NWidth");
    EXPECT_EQ(first.suggested, "вычисляется...");
    EXPECT_EQ(first.inferred, "30");
    EXPECT_EQ(suggested, "30");  // the pictures agree with numbers that are right
    EXPECT_EQ(form.State().ColCount, 30);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// The dialog fits its texts: it shows "вычисляется..." and then the suggestion, which for a map of
// a few tiles (a narrow width box) is the narrowest text, and it shrinks. It stands in the middle
// of the screen at the size it ends at.
TEST(WidthDialog, StandsInTheMiddleOfTheScreenAtTheSizeItEndsAt) {
    const tv::test::TempDir dir;
    WriteMap(dir, 9);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    const SizeAtShow atShow;
    QRect placed;
    driver.Then<WidthDialog>([&placed](WidthDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        AwaitSuggestion(dialog);
        QApplication::processEvents();  // the layout's request to fit the new text
        placed = dialog.frameGeometry();
        dialog.reject();
    });
    Choose(form, "NWidth");
    EXPECT_LT(placed.width(), atShow.size.width());
    const QPoint middle = QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(placed.center().x() - middle.x()), 1) << placed.x();
    EXPECT_LE(std::abs(placed.center().y() - middle.y()), 1) << placed.y();
    EXPECT_TRUE(driver.Done());
}

}  // namespace
