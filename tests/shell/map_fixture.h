// A generated map opened in the main window, what the window shows, and the user's acts in the
// dialogs around it, for the widget tests.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>
#include <string>

#include "modal_driver.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/widgets/picture_dialog.h"
#include "shell_lookup.h"
#include "support/literal_walk.h"
#include "support/picture_compare.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "tform1.h"

namespace test_map {

using tv::Bitmap;
using tv::test::Difference;

// A map kColumns cells wide and kRows high: t1001.bmp to t1240.bmp, tiles 1 to 240, each a
// cell's size in a colour of its own with a white corner, so that any misplaced pixel shows.
// The width is inferred from tile 1 and tile 11, the next whose number ends in the same digit.
constexpr int kColumns = 10;
constexpr int kRows = 24;

inline std::string TileName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "t1%03d.bmp", n);
    return name;
}

inline uint32_t TileColour(int n) {
    return 0x400000u + static_cast<uint32_t>(n) * 0x010305u;
}

// Into directory, which ends in a separator and is made if need be.
inline tv::TileList WriteMap(const std::string& directory, int tiles = kColumns * kRows) {
    std::filesystem::create_directories(directory);
    tv::TileList files;
    for (int n = 1; n <= tiles; ++n) {
        Bitmap tile(64, 32, TileColour(n));
        tile.Row(0)[0] = 0xFFFFFF;
        files.push_back(directory + TileName(n));
        tv::test::WriteTile(files.back(), tile);
    }
    return files;
}

inline tv::TileList WriteMap(const tv::test::TempDir& dir, int tiles = kColumns * kRows) {
    return WriteMap(dir.Dir(), tiles);
}

inline void Open(TForm1& form, ModalDriver& driver, const std::string& path) {
    driver.Then<tv::PictureDialog>([path](tv::PictureDialog& dialog) {
        TypeFileNameAndEnter(dialog, QString::fromStdString(path));
    });
    Choose(form, "NFOpen");
}

// What widget shows now, as our pixels.
inline Bitmap Grabbed(QWidget& widget) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bitmap pixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels.Row(y)[x] = row[x] & 0xFFFFFF;
    }
    return pixels;
}

// What the client area shows now.
inline Bitmap Shown(const TForm1& form) {
    return Grabbed(*form.centralWidget());
}

inline uint32_t Background(const TForm1& form) {
    return form.centralWidget()->palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
}

// The client area erased with the background colour.
inline Bitmap Erased(const TForm1& form) {
    const QSize size = form.centralWidget()->size();
    return Bitmap(size.width(), size.height(), Background(form));
}

// shown with the grid walked over it, cell by cell, at the given offsets: a refresh.
inline Bitmap WalkedOver(Bitmap shown, const tv::TileList& files, int32_t colCount, int32_t shiftX,
                         int32_t shiftY) {
    tv::Canvas canvas(shown);
    int32_t rowCount = 0;
    tv::test::LiteralWalk(files, colCount, rowCount,
                          {true, shiftX, shiftY, shown.Width(), shown.Height()}, canvas);
    return shown;
}

// Turns the wheel over the point `at` of form's client area.
inline void TurnWheel(TForm1& form, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF inForm = form.centralWidget()->mapTo(&form, at);
    QWheelEvent wheel(inForm, form.mapToGlobal(inForm), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &wheel);
}

// The next modal window is the save dialog: types name into it at a normal pace and presses
// Enter; records the dialog's title.
inline void TypeSaveName(ModalDriver& driver, const std::string& name, QString* title = nullptr) {
    driver.Then<tv::PictureDialog>([name, title](tv::PictureDialog& dialog) {
        if (title) *title = dialog.windowTitle();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QString::fromStdString(name));
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The next modal window is an error box: adds its text to texts and closes it with OK.
inline void ReadErrorBox(ModalDriver& driver, QStringList& texts) {
    driver.Then<QMessageBox>([&texts](QMessageBox& box) {
        texts << box.text();
        box.button(QMessageBox::Ok)->click();
    });
}

// What an error box shows: its text, and what its details button shows ("" without one).
struct ErrorShown {
    QString text;
    QString details;
    bool operator==(const ErrorShown&) const = default;
};

inline void PrintTo(const ErrorShown& shown, std::ostream* out) {
    *out << '"' << shown.text.toStdString() << "\" details \"" << shown.details.toStdString()
         << '"';
}

// Reads an error box as the user does: the text, then the details behind the button next to OK,
// when there is one.
inline ErrorShown ReadShown(QMessageBox& box) {
    ErrorShown shown{box.text(), {}};
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button == box.button(QMessageBox::Ok) || !button->isVisible()) continue;
        button->click();
        if (const auto* details = box.findChild<QTextEdit*>(); details && details->isVisible())
            shown.details = details->toPlainText();
    }
    return shown;
}

// The next modal window is an error box: adds what it shows to shown and closes it with OK.
inline void ReadErrorBox(ModalDriver& driver, QList<ErrorShown>& shown) {
    driver.Then<QMessageBox>([&shown](QMessageBox& box) {
        shown << ReadShown(box);
        box.button(QMessageBox::Ok)->click();
    });
}

}  // namespace test_map
