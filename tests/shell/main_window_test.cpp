// The main window as it starts: caption, size, colours, hidden controls, its menu with its
// commands and shortcuts, and the progress window shown at start-up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "tfabout.h"
#include "tform1.h"

namespace {

// One expected menu entry: name is its objectName, and the shortcut is parsed by QKeySequence, so
// an empty shortcut means none.
struct Item {
    const char* name;
    QString caption;  // empty for a separator
    QString shortcut;
};

struct Menu {
    const char* name;
    QString title;
    std::vector<Item> items;
};

TEST(MainWindow, HasTheMenuTree) {
    // Menus are listed in menu bar order and their items in the order they appear; the captions
    // are compared character for character.
    const Menu menus[] = {
        {"NFile",
         "Файл",
         {{"NFOpen", "&Открыть...", "Ctrl+O"},
          {"NFSaveAs", "&Сохранить как...", "Ctrl+S"},
          {"N1", "", ""},
          {"NExit", "&Выход", ""}}},
        {"N2",
         "Действия",
         {{"DRep", "Обновить", ""},
          {"NClr", "Очистить", ""},
          {"N3", "", ""},
          {"NUp", "Прокрутка Вверх", ""},
          {"NDown", "Прокрутка Вниз", ""},
          {"NLeft", "Прокрутка Влево", ""},
          {"NRight", "Прокрутка Вправо", ""},
          {"NCentr", "Центровать", ""},
          {"N4", "", ""},
          {"NOverview", "Обзор карты", "M"},
          {"NWidth", "Ширина карты...", ""},
          {"N5", "", ""},
          {"NZoomIn", "Крупнее", "Ctrl++"},
          {"NZoomOut", "Мельче", "Ctrl+-"},
          {"NZoom1", "Масштаб 1:1", "Ctrl+0"}}},
        {"NAbout", "Помощь", {{"NAProg", "О Пргорамме", ""}, {"NHelp", "Помощь", ""}}},
    };
    TForm1 form;
    const QList<QAction*> bar = form.menuBar()->actions();
    // Checking the count first keeps menus[m] in range in the loop below.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
    for (qsizetype m = 0; m < bar.size(); ++m) {
        const Menu& menu = menus[m];
        QMenu* shown = bar[m]->menu();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), menu.name);
        EXPECT_EQ(shown->title(), menu.title);
        const QList<QAction*> items = shown->actions();
        // ASSERT stops the test here on a count mismatch, before menu.items is indexed past its
        // end.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(menu.items.size())) << menu.name;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& item = menu.items[static_cast<size_t>(i)];
            EXPECT_EQ(items[i]->objectName(), item.name);
            // An entry must be a separator exactly when its expected caption is empty.
            EXPECT_EQ(items[i]->isSeparator(), item.caption.isEmpty()) << item.name;
            EXPECT_EQ(items[i]->text(), item.caption) << item.name;
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(item.shortcut)) << item.name;
        }
    }
}

// What choosing each item shows the user; the view and export items do nothing yet.
TEST(MainWindow, ItemsReachTheirCommands) {
    struct Case {
        const char* item;
        QString modal;  // the class of the modal window the command shows, if any
        bool mainWindowStays;
    };
    // modal is the className reported by the meta-object of the window the command opens. With no
    // map loaded, Save As and Map Width open nothing, and NExit must hide the main window.
    const Case cases[] = {
        {"NFOpen", "tv::OpenPictureDialog", true},
        {"NFSaveAs", "", true},
        {"NExit", "", false},
        {"DRep", "", true},
        {"NClr", "", true},
        {"NUp", "", true},
        {"NDown", "", true},
        {"NLeft", "", true},
        {"NRight", "", true},
        {"NCentr", "", true},
        {"NOverview", "", true},
        {"NWidth", "", true},  // before a map is loaded, no dialog
        {"NAProg", "TFAbout", true},
        {"NHelp", "QMessageBox", true},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh window, so a command that hides or changes the form has no effect
        // on the next case.
        TForm1 form;
        form.show();
        QString shown;
        ModalDriver driver;
        // A step is queued only when a window is expected; any other modal window ends up in
        // driver.Unexpected().
        if (!c.modal.isEmpty()) {
            driver.Then<QWidget>([&](QWidget& window) {
                shown = window.metaObject()->className();
                // Escape closes whatever window came up, so Choose can return.
                PressKey(window, Qt::Key_Escape);
            });
        }
        Choose(form, c.item);
        EXPECT_EQ(shown, c.modal) << c.item;
        EXPECT_EQ(form.isVisible(), c.mainWindowStays) << c.item;
        EXPECT_TRUE(driver.Unexpected().isEmpty())
            << c.item << ": " << driver.Unexpected().join(',').toStdString();
    }
}

TEST(MainWindow, CtrlOAndCtrlSReachTheirCommands) {
    TForm1 form;
    form.show();
    // Shortcuts reach the form only while it is the active window, so it is activated and waited
    // for first, and again after the open dialog has closed.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The spy counts triggers of the Save As action; with no map loaded, Save As opens no dialog
    // that would need driving.
    QSignalSpy saveAs(&Named<QAction>(form, "NFSaveAs"), &QAction::triggered);
    QString opened;
    ModalDriver driver;
    driver.Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
        opened = dialog.objectName();
        PressKey(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    // "DPict" is the objectName of the open dialog.
    EXPECT_EQ(opened, "DPict");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAs.count(), 1);
}

TEST(MainWindow, HelpTellsTheCommandsAndKeys) {
    TForm1 form;
    QString title;
    QString text;
    ModalDriver driver;
    // The help box is modal even though the form was never shown, so the driver reads its title
    // and text and closes it with OK.
    driver.Then<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    Choose(form, "NHelp");
    EXPECT_EQ(title, "Помощь");
    // Each fragment must appear somewhere in the text; fromUtf8 reads the UTF-8 bytes of the
    // literals as text.
    for (const char* part :
         {"Tessaview 1.2.0.0", "Собирает мелкие BMP из подкаталогов Townmap", "Ctrl+O", "Ctrl+S",
          "стрелки", "Delete", "Home", "Clear", "Обзор карты (M)", "Крупнее (Ctrl++)",
          "Мельче (Ctrl+-)", "Масштаб 1:1 (Ctrl+0)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST(MainWindow, LooksAsDesigned) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Tessaview 1.2");
    EXPECT_EQ(form.size(), QSize(710, 515));
    EXPECT_EQ(form.font().family(), "MS Sans Serif");
    EXPECT_EQ(form.font().pointSize(), 8);
    QWidget* client = form.centralWidget();
    // With no map loaded, the client area must show the palette's Dark colour, checked at its
    // top-left and bottom-right pixels.
    const QRgb shadow = client->palette().color(QPalette::Dark).rgb();
    const QImage shown = client->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), shadow);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), shadow);
    // These labels and the image belong to the window but must stay hidden while it starts.
    for (const char* hidden : {"LPathOpen", "LFileName", "LNumber", "LFull", "Image1"})
        EXPECT_FALSE(Named<QLabel>(form, hidden).isVisible()) << hidden;
    // No control of the window takes the keys: they reach the window itself.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(ProgressWindow, IsOnScreenAtStartUpWithAnEmptyBar) {
    TForm1 form;
    // The form is never shown, but the progress window must already be visible as a top-level
    // window of its own as soon as the form is built.
    auto& progress = Named<QWidget>(form, "Form2");
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(progress.isWindow());
    EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
    // Kept above the main window by the window manager.
    EXPECT_EQ(progress.windowHandle()->transientParent(), form.windowHandle());
    EXPECT_EQ(progress.windowTitle(), "Жди...");
    EXPECT_EQ(progress.size(), QSize(209, 57));
    // Centred on the part of its screen that windows may use.
    EXPECT_EQ(progress.geometry().center(), progress.screen()->availableGeometry().center());
    EXPECT_EQ(Named<QWidget>(progress, "Bevel1").geometry(), QRect(0, 0, 209, 57));
    auto& bar = Named<QProgressBar>(progress, "ProgressBar1");
    // The bar's geometry is relative to the progress window; it starts empty on a 0 to 100 range.
    EXPECT_EQ(bar.geometry(), QRect(32, 24, 150, 13));
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.value(), 0);
}

}  // namespace
