// The open-picture dialog driven as a user would: its events, its filter, its preview.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "modal_driver.h"
#include "platform/errors.h"
#include "platform/widgets/guarded_connect.h"
#include "platform/widgets/open_picture_dialog.h"
#include "qt_printers.h"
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

TEST(OpenPictureDialog, ListsBitmapsInAnyLetterCase) {
    const tv::test::TempDir dir;
    for (const char* name : {"t101.bmp", "T102.BMP", "t103.Bmp", "notes.txt", "t104.bmp.txt"})
        dir.Write(name);
    OpenPictureDialog dialog;
    EXPECT_EQ(ListedNames(dialog, Q(dir.Path().string())),
              (QStringList{"T102.BMP", "t101.bmp", "t103.Bmp"}));
}

TEST(OpenPictureDialog, PreviewsTheSelectedPictureWithItsSize) {
    const tv::test::TempDir dir;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t101.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t102.bmp"), "PNG"));  // a PNG under a tile's name
    OpenPictureDialog dialog;
    ListedNames(dialog, Q(dir.Path().string()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));

    // Selects a file and reads the preview panel: its texts and the picture it shows.
    const auto select = [&](const std::string& name, QStringList& texts, QImage& shown) {
        const QModelIndex item = model->index(Q(dir.Dir() + name));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        texts.clear();
        shown = QImage();
        for (const QLabel* label :
             dialog.findChild<QWidget*>(QStringLiteral("preview"))->findChildren<QLabel*>()) {
            texts << label->text();
            if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
        }
    };
    QStringList texts;
    QImage shown;
    select("t101.bmp", texts, shown);
    EXPECT_TRUE(texts.contains("(3 x 2)")) << texts.join('|').toStdString();
    ASSERT_EQ(shown.size(), QSize(3, 2));
    EXPECT_EQ(shown.pixelColor(2, 1), QColor(Qt::red));

    // A file the map could not draw shows no picture.
    select("t102.bmp", texts, shown);
    EXPECT_TRUE(texts.contains("(нет)")) << texts.join('|').toStdString();
    EXPECT_TRUE(shown.isNull());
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
