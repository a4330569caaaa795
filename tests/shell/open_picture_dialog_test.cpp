// The open-picture dialog driven as a user would: its events, its filter, its preview.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "modal_driver.h"
#include "platform/errors.h"
#include "platform/widgets/guarded_connect.h"
#include "platform/widgets/open_picture_dialog.h"
#include "qt_printers.h"
#include "support/bytes.h"
#include "support/bytes_read.h"
#include "support/qt_string.h"
#include "support/temp_dir.h"

namespace {

using tv::OpenPictureDialog;
using tv::test::Q;

// Records the dialog's events with whether the dialog was still on screen at each.
class EventLog : public QObject {
  public:
    explicit EventLog(OpenPictureDialog& dialog) : dialog_(dialog) {
        connect(&dialog, &OpenPictureDialog::CanClose, this, [this](bool&) { Add("CanClose"); });
        connect(&dialog, &OpenPictureDialog::Closed, this, [this] { Add("Closed"); });
    }
    QStringList entries;

  private:
    void Add(const QString& event) {
        entries << event + (dialog_.isVisible() ? " while open" : " after closing");
    }
    OpenPictureDialog& dialog_;
};

class Thrower : public QObject {
  public:
    void OnCanClose(bool&) { throw tv::EDivByZero(); }
    void OnClosed() { throw tv::EInvalidGraphic(); }
};

// Waits for the dialog's list to show the directory's entries; returns their names.
QStringList ListedNames(OpenPictureDialog& dialog, const QString& directory) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(directory);
    EXPECT_TRUE(loaded.wait());
    const QModelIndex root = model->index(directory);
    // The entries arrive from the model's own thread, after the directory is known to be read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) > 0; }));
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

bool PopupShown(const QFileDialog& dialog) {
    const auto* completer =
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->completer();
    return completer && completer->popup()->isVisible();
}

TEST(OpenPictureDialog, FiresItsEventsBeforeTheCallReturns) {
    const tv::test::TempDir dir;
    dir.Write("t101.bmp");
    struct Case {
        bool confirm;
        bool result;
        QStringList events;
    };
    const Case cases[] = {
        {true, true, {"CanClose while open", "Closed after closing"}},
        {false, false, {"Closed after closing"}},
    };
    for (const Case& c : cases) {
        OpenPictureDialog dialog;
        EventLog log(dialog);
        bool modalWhileOpen = false;
        ModalDriver driver;
        driver.Then<QFileDialog>([&](QFileDialog& shown) {
            modalWhileOpen = QApplication::activeModalWidget() == &dialog &&
                             shown.windowModality() == Qt::ApplicationModal;
            if (c.confirm)
                TypeFileNameAndEnter(shown, Q(dir.Dir() + "t101.bmp"));
            else
                PressKey(shown, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.Execute(), c.result) << "confirm " << c.confirm;
        EXPECT_EQ(log.entries, c.events) << "confirm " << c.confirm;
        EXPECT_TRUE(modalWhileOpen);
        EXPECT_TRUE(driver.Done());
    }
}

TEST(OpenPictureDialog, AcceptsATypedNameThatDoesNotExist) {
    const tv::test::TempDir dir;
    dir.Write("t101.bmp");
    OpenPictureDialog dialog;
    ModalDriver driver;
    driver.Then<QFileDialog>(
        [&](QFileDialog& shown) { TypeFileNameAndEnter(shown, Q(dir.Dir() + "t999.bmp")); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), Q(dir.Dir() + "t999.bmp"));
}

// Typing a path makes the name box offer completions from a directory that loads in the
// background; the offer must not arrive after the dialog has closed, where its popup would
// take every key press meant for the main window. The next dialog opens in that directory.
TEST(OpenPictureDialog, AfterATypedPathLeavesNoPopupAndOpensThereNextTime) {
    const tv::test::TempDir dir;
    dir.Write("Town Map/t101.bmp");
    dir.Write("Town Map/t102.bmp");
    OpenPictureDialog dialog;
    for (int run = 0; run < 2; ++run) {  // the dialog is used again for the next map
        ModalDriver driver;
        driver.Then<QFileDialog>([&](QFileDialog& shown) {
            auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            QTest::keyClicks(name, Q(dir.Dir() + "Town Map/t10"));
            if (run == 1) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return PopupShown(dialog); }));
            }
            QTest::keyClicks(name, "1.bmp");
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_TRUE(dialog.Execute());
        EXPECT_FALSE(QTest::qWaitFor([&] { return PopupShown(dialog); }, 1000)) << "run " << run;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(dialog.directory().absolutePath(), Q((dir.Path() / "Town Map").string()));
    }
}

TEST(OpenPictureDialog, ListsBitmapsInAnyLetterCase) {
    const tv::test::TempDir dir;
    for (const char* name : {"t101.bmp", "T102.BMP", "t103.Bmp", "notes.txt", "t104.bmp.txt"})
        dir.Write(name);
    OpenPictureDialog dialog;
    EXPECT_EQ(ListedNames(dialog, Q(dir.Path().string())),
              (QStringList{"T102.BMP", "t101.bmp", "t103.Bmp"}));
}

// The dialog on screen over a directory, and what its preview panel shows when the user clicks
// one of the directory's files.
class PreviewPanel {
  public:
    explicit PreviewPanel(const tv::test::TempDir& dir) : dir_(dir) {
        ListedNames(dialog_, Q(dir.Path().string()));
        dialog_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    }

    // Clicks the file; returns the panel's texts and the picture it shows (null for none).
    std::pair<QStringList, QImage> Select(const std::string& name) {
        auto* model = dialog_.findChild<QFileSystemModel*>();
        auto* view = dialog_.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        const QModelIndex item = model->index(Q(dir_.Dir() + name));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QStringList texts;
        QImage shown;
        for (const QLabel* label :
             dialog_.findChild<QWidget*>(QStringLiteral("preview"))->findChildren<QLabel*>()) {
            texts << label->text();
            if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
        }
        return {texts, shown};
    }

  private:
    const tv::test::TempDir& dir_;
    OpenPictureDialog dialog_;
};

// The start of a BMP file: headers for a width x height picture at 24 bits per pixel.
std::string BmpHeaders(int width, int height) {
    tv::test::Bytes bytes = {'B', 'M'};
    tv::test::PutU32(bytes, 0);        // bfSize: nothing reads it
    tv::test::PutU32(bytes, 0);        // bfReserved1, bfReserved2
    tv::test::PutU32(bytes, 14 + 40);  // bfOffBits: right after the headers
    tv::test::PutU32(bytes, 40);       // biSize
    tv::test::PutU32(bytes, static_cast<uint32_t>(width));
    tv::test::PutU32(bytes, static_cast<uint32_t>(height));
    tv::test::PutU16(bytes, 1);   // biPlanes
    tv::test::PutU16(bytes, 24);  // biBitCount
    bytes.resize(14 + 40);        // BI_RGB, and no colour table
    return std::string(bytes.begin(), bytes.end());
}

// Bytes allocated and not yet freed, mapped blocks included.
int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

TEST(OpenPictureDialog, PreviewsTheSelectedPictureWithItsSize) {
    const tv::test::TempDir dir;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t101.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t102.bmp"), "PNG"));  // a PNG under a tile's name
    PreviewPanel panel(dir);

    auto [texts, shown] = panel.Select("t101.bmp");
    EXPECT_TRUE(texts.contains("(3 x 2)")) << texts.join('|').toStdString();
    ASSERT_EQ(shown.size(), QSize(3, 2));
    EXPECT_EQ(shown.pixelColor(2, 1), QColor(Qt::red));

    // A file the map could not draw shows no picture.
    std::tie(texts, shown) = panel.Select("t102.bmp");
    EXPECT_TRUE(texts.contains("(нет)")) << texts.join('|').toStdString();
    EXPECT_TRUE(shown.isNull());
}

TEST(OpenPictureDialog, ReadsOnlyTheHeadersOfWhatIsTooLargeToPreview) {
    const tv::test::TempDir dir;
    const struct {
        const char* name;
        std::string start;
        uint64_t size;  // the file is made this long without using the disk
        const char* text;
    } cases[] = {
        {"big.bmp", BmpHeaders(8192, 8192), 14 + 40 + uint64_t{8192} * 8192 * 3, "(8192 x 8192)"},
        {"padded.bmp", BmpHeaders(2, 2), uint64_t{1} << 30, "(2 x 2)"},
        {"huge.bmp", std::string(64, 'x'), uint64_t{2} << 30, "(нет)"},
    };
    for (const auto& c : cases) std::filesystem::resize_file(dir.Write(c.name, c.start), c.size);
    PreviewPanel panel(dir);
    for (const auto& c : cases) {
        const uint64_t before = tv::test::BytesRead();
        const auto [texts, shown] = panel.Select(c.name);
        EXPECT_TRUE(texts.contains(c.text)) << c.name << ": " << texts.join('|').toStdString();
        EXPECT_TRUE(shown.isNull()) << c.name;
        // The headers, and whatever the dialog's own list reads meanwhile: far below the file.
        EXPECT_LT(tv::test::BytesRead() - before, uint64_t{1} << 20) << c.name;
    }
}

TEST(OpenPictureDialog, KeepsNoMoreThanThePreviewItShows) {
    const tv::test::TempDir dir;
    QImage picture(1024, 1024, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t101.bmp"), "BMP"));
    PreviewPanel panel(dir);
    const int64_t before = HeapInUse();
    const auto [texts, shown] = panel.Select("t101.bmp");
    EXPECT_TRUE(texts.contains("(1024 x 1024)")) << texts.join('|').toStdString();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(std::max(shown.width(), shown.height()), 160);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
    // The picture took 4 MiB decoded and 3 MiB as read; only the shown preview stays.
    EXPECT_LT(HeapInUse() - before, int64_t{1} << 20);
}

TEST(OpenPictureDialog, AnErrorInAnEventIsShownAndTheDialogClosesAsItWould) {
    const tv::test::TempDir dir;
    struct Case {
        bool throwOnCanClose;
        bool confirm;
        QString message;
    };
    const Case cases[] = {
        {true, true, "Division by zero."},
        {false, true, "Bitmap image is not valid."},
        {false, false, "Bitmap image is not valid."},
    };
    for (const Case& c : cases) {
        OpenPictureDialog dialog;
        Thrower thrower;
        if (c.throwOnCanClose)
            tv::ConnectGuarded(&dialog, &OpenPictureDialog::CanClose, &thrower,
                               &Thrower::OnCanClose);
        else
            tv::ConnectGuarded(&dialog, &OpenPictureDialog::Closed, &thrower, &Thrower::OnClosed);
        EventLog log(dialog);
        QString shown;
        ModalDriver driver;
        driver
            .Then<QFileDialog>([&](QFileDialog& d) {
                if (c.confirm)
                    TypeFileNameAndEnter(d, Q(dir.Dir() + "t101.bmp"));
                else
                    PressKey(d, Qt::Key_Escape);
            })
            .Then<QMessageBox>([&](QMessageBox& box) {
                shown = box.text();
                box.button(QMessageBox::Ok)->click();
            });
        EXPECT_EQ(dialog.Execute(), c.confirm);
        EXPECT_EQ(shown, c.message);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(log.entries.contains("Closed after closing"));
        EXPECT_TRUE(driver.Done());
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
    }
}

}  // namespace
