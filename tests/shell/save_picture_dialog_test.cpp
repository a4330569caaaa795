// The save-picture dialog driven as a user would: the name it hands over, as the system's bytes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "modal_driver.h"
#include "platform/widgets/save_picture_dialog.h"
#include "qt_printers.h"
#include "support/qt_string.h"
#include "support/temp_dir.h"

namespace {

using tv::PictureDialog;
using tv::SavePictureDialog;
using tv::test::Q;

// "Карта" in cp1251, as a folder unpacked from a Windows archive is named; shown read as cp1251,
// with a mark that says so.
const std::string kCp1251Folder = "\xCA\xE0\xF0\xF2\xE0";
// The list shows the cp1251 folder under this text, and ClickListed finds it by that text. The
// path handed over must still hold the raw bytes in kCp1251Folder.
const QString kShownFolder = "Карта [cp1251]";

// Looks the name box up by its object name on each call, so it works on whichever dialog the
// driver hands over.
QLineEdit& NameBox(QWidget& dialog) {
    return *dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Accepts a name from the keyboard: the text goes into the name box, and Return is pressed in that
// same box.
void TypeAndEnter(QWidget& dialog, const QString& text) {
    TypeText(NameBox(dialog), text);
    QTest::keyClick(&NameBox(dialog), Qt::Key_Return);
}

// Each case opens a fresh dialog on the same directory and compares the whole path. "panorama"
// gains .bmp, while "Panorama.BMP" and "map.v2" are handed over as typed.
TEST(SavePictureDialog, HandsOverTheNameWithBmpAddedWhereItHasNoExtension) {
    const tv::test::TempDir dir;
    // old.bmp gets content so the last case picks an existing file. The two folders exist so that
    // entering them is possible.
    dir.Write("old.bmp", "the old picture");
    dir.Write("sub/t1.bmp");
    dir.Write(kCp1251Folder + "/t1.bmp");
    // how labels failures, act drives the shown dialog, and path is joined directly to dir.Dir()
    // for the comparison.
    const struct {
        const char* how;
        std::function<void(PictureDialog&)> act;
        std::string path;  // under dir
    } cases[] = {
        {"a bare name", [](PictureDialog& d) { TypeAndEnter(d, "panorama"); }, "panorama.bmp"},
        {"a name with .bmp", [](PictureDialog& d) { TypeAndEnter(d, "panorama.bmp"); },
         "panorama.bmp"},
        {"another letter case", [](PictureDialog& d) { TypeAndEnter(d, "Panorama.BMP"); },
         "Panorama.BMP"},
        {"another extension", [](PictureDialog& d) { TypeAndEnter(d, "map.v2"); }, "map.v2"},
        {"a Cyrillic name, typed as UTF-8", [](PictureDialog& d) { TypeAndEnter(d, "Карта"); },
         "Карта.bmp"},
        {"into a folder, typed", [](PictureDialog& d) { TypeAndEnter(d, "sub/panorama"); },
         "sub/panorama.bmp"},
        {"a name kept while a folder is entered",
         [](PictureDialog& d) {
             // The name is typed first and must survive ClickListed entering sub, so Return saves
             // it inside that folder.
             TypeText(NameBox(d), "panorama");
             ClickListed(d, "sub", 2);
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         "sub/panorama.bmp"},
        {"into a folder named in cp1251",
         [](PictureDialog& d) {
             // Entering the folder may leave text in the box, as the case above shows, so the box
             // is cleared before the name is typed.
             ClickListed(d, kShownFolder, 2);
             NameBox(d).clear();
             TypeAndEnter(d, "panorama");
         },
         kCp1251Folder + "/panorama.bmp"},
        {"an existing file picked, replaced without a question",
         [](PictureDialog& d) {
             // Picking a listed file fills the name. The accept button then finishes at once, and
             // any further modal window would appear in driver.Unexpected().
             ClickListed(d, "old.bmp");
             d.findChild<QPushButton*>(QStringLiteral("acceptButton"))->click();
         },
         "old.bmp"},
    };
    // A new dialog per case, so no folder entered or name typed in one case carries into the next.
    for (const auto& c : cases) {
        SavePictureDialog dialog;
        dialog.SetDirectoryPath(dir.Dir());
        ModalDriver driver;
        // The driver runs act on the dialog once Execute shows it modally. Done then confirms the
        // step ran.
        driver.Then<PictureDialog>([&](PictureDialog& shown) { c.act(shown); });
        EXPECT_TRUE(dialog.Execute()) << c.how;
        // The path is compared as a whole string, so a missing or doubled extension fails here.
        EXPECT_TRUE(dialog.FilePath() == dir.Dir() + c.path) << c.how << ": " << dialog.FilePath();
        EXPECT_TRUE(driver.Done()) << c.how;
        EXPECT_TRUE(driver.Unexpected().isEmpty())
            << c.how << ": " << driver.Unexpected().join(',').toStdString();
    }
}

// Three file types, bitmaps first and chosen at the start: the list shows the chosen type's files
// in any letter case, and folders always; a bare name gets the chosen type's ending.
TEST(SavePictureDialog, TheFileTypeChoosesTheListAndTheEndingOfABareName) {
    const tv::test::TempDir dir;
    // Bitmaps and PNGs appear in mixed letter case, beside other types and a folder, so the list
    // shows what each type filters.
    for (const char* name : {"a.bmp", "B.BMP", "c.png", "D.PnG", "e.txt", "f.HTML", "sub/t1.bmp"})
        dir.Write(name);
    const struct {
        int type;  // -1: as the dialog opens, whatever was chosen the time before
        const char* typed;
        QStringList listed;
        std::string path;  // under dir
    } cases[] = {
        {-1, "panorama", {"sub", "a.bmp", "B.BMP"}, "panorama.bmp"},
        {0, "panorama", {"sub", "a.bmp", "B.BMP"}, "panorama.bmp"},
        {1, "panorama", {"sub", "c.png", "D.PnG"}, "panorama.png"},
        {1, "panorama.bmp", {"sub", "c.png", "D.PnG"}, "panorama.bmp"},
        {-1, "again", {"sub", "a.bmp", "B.BMP"}, "again.bmp"},
        {0, "panorama.PNG", {"sub", "a.bmp", "B.BMP"}, "panorama.PNG"},
        {2, "town", {"sub", "f.HTML"}, "town.html"},
    };
    // One dialog, opened again for each case, as the main window keeps its own.
    SavePictureDialog dialog;
    // The directory is set once; the same dialog is executed for every case.
    dialog.SetDirectoryPath(dir.Dir());
    for (const auto& c : cases) {
        QStringList types, listed;
        ModalDriver driver;
        // The step reads the types, makes its choice, and only then reads the list, so the list
        // reflects the chosen type before the name is entered.
        driver.Then<PictureDialog>([&](PictureDialog& shown) {
            auto& typeBox = *shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < typeBox.count(); ++i) types << typeBox.itemText(i);
            if (c.type >= 0) typeBox.setCurrentIndex(c.type);
            listed = ListedNames(shown);
            TypeAndEnter(shown, c.typed);
        });
        EXPECT_TRUE(dialog.Execute()) << c.typed;
        // The three types must be offered in this order on every opening.
        EXPECT_EQ(types, (QStringList{"Bitmaps (*.bmp)", "PNG (*.png)", "Веб-страница (*.html)"}));
        // Every expected list starts with the folder sub, then the chosen type's files.
        EXPECT_EQ(listed, c.listed) << c.type;
        // Cases 4 and 6 show an extension that was typed being kept even when it differs from the
        // chosen type.
        EXPECT_TRUE(dialog.FilePath() == dir.Dir() + c.path)
            << c.typed << ": " << dialog.FilePath();
        EXPECT_TRUE(driver.Done()) << c.typed;
    }
}

TEST(SavePictureDialog, ShowsItsCaptionsAndCancelsWithEscape) {
    const tv::test::TempDir dir;
    SavePictureDialog dialog;
    dialog.SetDirectoryPath(dir.Dir());
    QStringList captions;
    ModalDriver driver;
    driver.Then<PictureDialog>([&](PictureDialog& shown) {
        captions << shown.windowTitle();
        for (const char* button : {"acceptButton", "rejectButton"})
            captions << shown.findChild<QPushButton*>(QString::fromLatin1(button))->text();
        PressKey(shown, Qt::Key_Escape);
    });
    // Escape cancels, so Execute returns false.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(captions, (QStringList{"Сохранение рисунка", "Сохранить", "Отмена"}));
    EXPECT_TRUE(driver.Done());
}

}  // namespace
