// Opening a map through the real dialog: the scan on confirmation, then ArrangeTiles with the
// progress window, on every close of the dialog; and what an error in it leaves behind.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <string>

#include "catalogue/tile_list.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/qt_string.h"
#include "support/readdir_fault.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "tform1.h"

namespace {

using tv::test::Q;

// t101.bmp to t124.bmp: tiles 1 to 24 (the first digit only starts the number) of a grid 10
// cells wide, found in name order, so the ordering keeps them and reports progress.
constexpr int kTiles = 24;

void WriteTiles(const tv::test::TempDir& dir) {
    for (int n = 1; n <= kTiles; ++n) tv::test::WriteTile(dir.Dir(), n, 2);
}

// The user's-side record of an arrangement: the progress window coming and going, the bar's
// values, the view commands that follow and the window's Tag as each of them runs.
class EffectLog : public QObject {
  public:
    explicit EffectLog(TForm1& form) : form_(form), progress_(Named<QWidget>(form, "Form2")) {
        progress_.installEventFilter(this);
        connect(&Named<QProgressBar>(progress_, "ProgressBar1"), &QProgressBar::valueChanged, this,
                [this](int value) { entries << QString("bar %1").arg(value); });
        for (const char* item : {"NCentr", "DRep", "NClr"}) {
            connect(&Named<QAction>(form, item), &QAction::triggered, this, [this, item] {
                entries << QString("%1 with Tag %2").arg(item).arg(form_.State().Tag);
            });
        }
    }
    QStringList entries;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &progress_ && event->type() == QEvent::Show) entries << "progress shown";
        if (watched == &progress_ && event->type() == QEvent::Hide) entries << "progress hidden";
        return false;
    }

  private:
    TForm1& form_;
    QWidget& progress_;
};

// The bar while the 24 tiles are ordered: after each pass a = 24 down to 2 the ordering reports
// 100 - a / 0.24, rounded half to even (24 / 0.24 = 100 shows 0, which a bar at 0 does not
// change to; 23 / 0.24 = 95.8 shows 4; 21 / 0.24 = 87.5 shows 12).
const QStringList kBarMoving = {"bar 4",  "bar 8",  "bar 12", "bar 17", "bar 21", "bar 25",
                                "bar 29", "bar 33", "bar 38", "bar 42", "bar 46", "bar 50",
                                "bar 54", "bar 58", "bar 62", "bar 67", "bar 71", "bar 75",
                                "bar 79", "bar 83", "bar 88", "bar 92"};

void Open(TForm1& form, ModalDriver& driver, const std::string& path) {
    driver.Then<tv::PictureDialog>(
        [path](tv::PictureDialog& dialog) { TypeFileNameAndEnter(dialog, Q(path)); });
    Choose(form, "NFOpen");
}

void Cancel(TForm1& form, ModalDriver& driver) {
    driver.Then<tv::PictureDialog>(
        [](tv::PictureDialog& dialog) { PressKey(dialog, Qt::Key_Escape); });
    Choose(form, "NFOpen");
}

QString Caption(const TForm1& form, const char* label) {
    return Named<QLabel>(form, label).text();
}

// Centre, Refresh and Clear, each logged as it ends: Centre's own Refresh ends first.
const QStringList kViewCommands = {"DRep with Tag 1", "NCentr with Tag 1", "DRep with Tag 1",
                                   "NClr with Tag 1"};

TEST(ArrangeTiles, OpeningAMapScansItThenArrangesItWithTheBarMoving) {
    const tv::test::TempDir dir;
    WriteTiles(dir);
    TForm1 form;
    EffectLog log(form);
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t105.bmp");

    EXPECT_EQ(log.entries, kBarMoving + QStringList{"progress hidden"} + kViewCommands);
    EXPECT_EQ(Caption(form, "LPathOpen"), Q(dir.Dir()));
    EXPECT_EQ(Caption(form, "LFileName"), "t105.bmp");
    EXPECT_EQ(Caption(form, "LNumber"), "05");
    EXPECT_EQ(form.State().FileCount(), kTiles);
    EXPECT_EQ(form.State().ColCount, 10);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(ArrangeTiles, CancellingArrangesTheLoadedListAgain) {
    const tv::test::TempDir dir;
    WriteTiles(dir);
    TForm1 form;
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t101.bmp");
    const tv::TileList arranged = form.State().Files.Files();

    EffectLog log(form);
    Cancel(form, driver);
    const QStringList shown = {"progress shown", "bar 0"};
    EXPECT_EQ(log.entries, shown + kBarMoving + QStringList{"progress hidden"} + kViewCommands);
    EXPECT_EQ(form.State().Files.Files(), arranged);
    EXPECT_EQ(form.State().ColCount, 10);
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(ArrangeTiles, AScanThatFindsNothingKeepsTheList) {
    const tv::test::TempDir dir;
    const tv::test::TempDir empty;
    WriteTiles(dir);
    TForm1 form;
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t101.bmp");
    // An empty directory, and a name typed into one that does not exist: both quietly.
    for (const std::string& directory : {empty.Dir(), empty.Dir() + "missing/"}) {
        Open(form, driver, directory + "t301.bmp");
        EXPECT_EQ(Caption(form, "LPathOpen"), QString::fromStdString(directory));
        EXPECT_EQ(form.State().FileCount(), kTiles) << directory;
        EXPECT_EQ(form.State().ColCount, 10) << directory;
    }
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(ArrangeTiles, AListingThatBreaksOffIsShownAndTheListIsKept) {
    const tv::test::TempDir dir;
    const tv::test::TempDir failing;
    WriteTiles(dir);
    WriteTiles(failing);
    TForm1 form;
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t101.bmp");
    const tv::TileList arranged = form.State().Files.Files();

    QString text;
    driver
        .Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
            TypeFileNameAndEnter(dialog, QString::fromStdString(failing.Dir() + "t101.bmp"));
        })
        .Then<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    {
        const tv::test::ReaddirFault fault(failing.Dir(), 5, EIO);
        Choose(form, "NFOpen");
    }
    EXPECT_EQ(text, QString::fromStdString("Cannot read directory \"" + failing.Dir() +
                                           "\". Input/output error."));
    EXPECT_EQ(form.State().Files.Files(), arranged);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(ArrangeTiles, CancellingTheFirstDialogArrangesTheEmptyListQuietly) {
    TForm1 form;
    EffectLog log(form);
    ModalDriver driver;
    Cancel(form, driver);
    EXPECT_EQ(log.entries, QStringList{"progress hidden"} + kViewCommands);
    EXPECT_EQ(form.State().FileCount(), 0);
    EXPECT_EQ(form.State().ColCount, 0);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(ArrangeTiles, ANameThatDoesNotConvertIsShownAndTheProgramGoesOn) {
    const tv::test::TempDir dir;
    WriteTiles(dir);
    dir.Write("map2_17.bmp");
    TForm1 form;
    form.show();
    EffectLog log(form);
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalDriver driver;
    driver
        .Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
            TypeFileNameAndEnter(dialog, Q(dir.Dir() + "t101.bmp"));
        })
        .Then<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            box.button(QMessageBox::Ok)->click();
        });
    Choose(form, "NFOpen");
    EXPECT_EQ(title, "Tessaview");
    EXPECT_EQ(text, "'_17' is not a valid integer value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The program is no longer busy, and the view has not been told that a list is arranged.
    EXPECT_EQ(log.entries, QStringList{"progress hidden"});
    EXPECT_EQ(form.State().Tag, 0);
    EXPECT_TRUE(form.isVisible());

    std::filesystem::remove(dir.Path() / "map2_17.bmp");
    log.entries.clear();
    Open(form, driver, dir.Dir() + "t101.bmp");
    EXPECT_EQ(log.entries.mid(log.entries.size() - kViewCommands.size()), kViewCommands);
    EXPECT_EQ(form.State().ColCount, 10);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

}  // namespace
