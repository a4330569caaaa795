// The open-picture dialog driven as a user would: its events, its list and its moves between
// folders, names that are not UTF-8, its preview.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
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
#include "support/readdir_fault.h"
#include "support/temp_dir.h"

namespace {

using tv::OpenPictureDialog;
using tv::PictureDialog;
using tv::test::Q;

// "Карта" and "Тайл" as a Windows archive unpacks them: cp1251 bytes, not UTF-8. They are shown
// read as cp1251, with a mark that says so.
const std::string kCp1251Folder = "\xCA\xE0\xF0\xF2\xE0";
const std::string kCp1251Tile = "\xD2\xE0\xE9\xEB.bmp";
const QString kShownFolder = "Карта [cp1251]";
const QString kShownTile = "Тайл.bmp [cp1251]";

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

template <typename Widget>
Widget& Part(QWidget& dialog, const char* name) {
    return *dialog.findChild<Widget*>(QString::fromLatin1(name));
}

QLineEdit& NameBox(QWidget& dialog) {
    return Part<QLineEdit>(dialog, "fileNameEdit");
}

// The folder the dialog shows, as its folder row reads.
QString ShownFolder(QWidget& dialog) {
    return Part<QLineEdit>(dialog, "folder").text();
}

// Runs the dialog, from directory when one is given; act plays the user while it is open and the
// dialog is cancelled after it if still open. Whether a name was confirmed.
bool RunDialog(PictureDialog& dialog, const std::optional<std::string>& directory,
               const std::function<void(PictureDialog&)>& act) {
    if (directory) dialog.SetDirectoryPath(*directory);
    ModalDriver driver;
    driver.Then<PictureDialog>([&](PictureDialog& shown) {
        act(shown);
        if (shown.isVisible()) shown.reject();
    });
    const bool confirmed = dialog.Execute();
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
    return confirmed;
}

// The dialog as it shows a folder: what the folder row says, each listed name, what the message
// line says, and the name box's text.
struct Shown {
    QString folder;
    QStringList names;
    QString message;
    QString box;
};

Shown ShownBy(QWidget& dialog) {
    const auto& message = Part<QLabel>(dialog, "message");
    return {ShownFolder(dialog), ListedNames(dialog),
            message.isVisible() ? message.text() : QString(), NameBox(dialog).text()};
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
        driver.Then<PictureDialog>([&](PictureDialog& shown) {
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

TEST(OpenPictureDialog, OpensWithItsCaptionsAndTheKeyboardInTheNameBox) {
    const tv::test::TempDir dir;
    OpenPictureDialog dialog;
    QStringList captions;
    QWidget* focused = nullptr;
    QWidget* nameBox = nullptr;
    RunDialog(dialog, dir.Dir(), [&](PictureDialog& shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        focused = QApplication::focusWidget();
        nameBox = &NameBox(shown);
        captions << shown.windowTitle() << Part<QPushButton>(shown, "acceptButton").text()
                 << Part<QPushButton>(shown, "rejectButton").text()
                 << Part<QComboBox>(shown, "fileTypeCombo").currentText();
    });
    EXPECT_EQ(captions, (QStringList{"Открыть", "Открыть", "Отмена", "Bitmaps (*.bmp)"}));
    EXPECT_EQ(focused, nameBox);
}

TEST(OpenPictureDialog, AcceptsATypedNameThatDoesNotExist) {
    const tv::test::TempDir dir;
    dir.Write("t101.bmp");
    OpenPictureDialog dialog;
    ModalDriver driver;
    driver.Then<PictureDialog>(
        [&](PictureDialog& shown) { TypeFileNameAndEnter(shown, Q(dir.Dir() + "t999.bmp")); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FilePath(), dir.Dir() + "t999.bmp");
}

// A path typed at a typist's pace leaves nothing behind the dialog that would take the main
// window's keys, and the next run opens where it was typed.
TEST(OpenPictureDialog, AfterATypedPathLeavesNoPopupAndOpensThereNextTime) {
    const tv::test::TempDir dir;
    dir.Write("Town Map/t101.bmp");
    dir.Write("Town Map/t102.bmp");
    dir.Write("elsewhere/t1.bmp");
    OpenPictureDialog dialog;
    std::optional<std::string> from = dir.Dir() + "elsewhere";
    for (int run = 0; run < 2; ++run) {  // the dialog is used again for the next map
        Shown opened;
        EXPECT_TRUE(RunDialog(dialog, from, [&](PictureDialog& d) {
            opened = ShownBy(d);
            TypeText(NameBox(d), Q(dir.Dir() + "Town Map/t101.bmp"));
            QTest::keyClick(&NameBox(d), Qt::Key_Return);
        }));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "run " << run;
        EXPECT_EQ(dialog.FilePath(), dir.Dir() + "Town Map/t101.bmp");
        if (run == 1) {
            EXPECT_EQ(opened.folder, Q(dir.Dir() + "Town Map"));
            EXPECT_EQ(opened.names, (QStringList{"t101.bmp", "t102.bmp"}));
        }
        from.reset();
    }
}

// A run that is cancelled leaves the next one where the user went.
TEST(OpenPictureDialog, StartsWhereTheLastRunEnded) {
    const tv::test::TempDir dir;
    dir.Write("a/b/t1.bmp");
    OpenPictureDialog dialog;
    RunDialog(dialog, dir.Dir() + "a", [&](PictureDialog& d) { ClickListed(d, "b", 2); });
    QString next;
    RunDialog(dialog, std::nullopt, [&](PictureDialog& d) { next = ShownFolder(d); });
    EXPECT_EQ(next, Q(dir.Dir() + "a/b"));
}

TEST(OpenPictureDialog, ListsFoldersThenBitmapsInAnyLetterCaseInNameOrder) {
    const tv::test::TempDir dir;
    for (const char* name : {"t101.bmp", "T102.BMP", "t103.Bmp", ".t100.bmp", "notes.txt",
                             "t104.bmp.txt", "b/t1.bmp", "A/t1.bmp", ".hidden/t1.bmp"})
        dir.Write(name);
    std::filesystem::create_directory(dir.Path() / "folder.bmp");
    std::filesystem::create_directory_symlink(dir.Path() / "b", dir.Path() / "link");
    OpenPictureDialog dialog;
    Shown shown;
    RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) { shown = ShownBy(d); });
    EXPECT_EQ(shown.folder, Q(dir.Path().string()));
    EXPECT_EQ(shown.names, (QStringList{".hidden", "A", "b", "folder.bmp", "link", ".t100.bmp",
                                        "t101.bmp", "T102.BMP", "t103.Bmp"}));
    EXPECT_EQ(shown.message, "");
}

// Each row's size and date as the list shows them, and its icon: the style's folder or file.
TEST(OpenPictureDialog, ShowsEachEntrysSizeDateAndIcon) {
    const tv::test::TempDir dir;
    dir.Write("t1.bmp", std::string(3000, 'x'));
    dir.Write("t2.bmp", std::string(54, 'x'));
    std::filesystem::create_directory(dir.Path() / "sub");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    for (const char* name : {"t1.bmp", "t2.bmp", "sub"}) {
        const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (dir.Dir() + name).c_str(), times, 0), 0);
    }
    QStringList rows;
    QList<QImage> icons;
    OpenPictureDialog dialog;
    RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) {
        const QAbstractItemModel& model = *FileList(d).model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList columns;
            for (int column = 0; column < model.columnCount(); ++column)
                columns << model.index(row, column).data().toString();
            rows << columns.join(" | ");
            icons
                << model.index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        }
    });
    EXPECT_EQ(rows, (QStringList{"sub |  | 05.03.2024 14:07", "t1.bmp | 2,9 кБ | 05.03.2024 14:07",
                                 "t2.bmp | 54 байты | 05.03.2024 14:07"}));
    const QStyle& style = *dialog.style();
    ASSERT_EQ(icons.size(), 3);
    EXPECT_EQ(icons[0], style.standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage());
    EXPECT_EQ(icons[1], style.standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage());
    EXPECT_NE(icons[0], icons[1]);
}

// Each way of moving between folders, from the keyboard and the mouse; where it leads.
TEST(OpenPictureDialog, MovesBetweenFolders) {
    const tv::test::TempDir dir;
    dir.Write("maps/Town Map/t101.bmp");
    dir.Write("maps/other/t1.bmp");
    dir.Write("home/t5.bmp");
    const std::string home = dir.Dir() + "home";
    const char* const savedHome = std::getenv("HOME");
    setenv("HOME", home.c_str(), 1);
    const std::string maps = dir.Dir() + "maps";
    const struct {
        const char* how;
        std::function<void(PictureDialog&)> act;
        std::string to;
        QStringList names;
        QString box = {};  // the name box's text after the move
    } cases[] = {
        {"a folder's name typed, and Enter",
         [](PictureDialog& d) {
             TypeText(NameBox(d), "Town Map");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         maps + "/Town Map",
         {"t101.bmp"}},
        {"a path typed from here",
         [](PictureDialog& d) {
             TypeText(NameBox(d), "../maps/./other/");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         maps + "/other",
         {"t1.bmp"}},
        {"an absolute path typed, and the OK button",
         [&](PictureDialog& d) {
             TypeText(NameBox(d), Q(dir.Dir() + "home"));
             Part<QPushButton>(d, "acceptButton").click();
         },
         home,
         {"t5.bmp"}},
        {"~ typed",
         [](PictureDialog& d) {
             TypeText(NameBox(d), "~");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         home,
         {"t5.bmp"}},
        {"a folder double-clicked",
         [](PictureDialog& d) { ClickListed(d, "other", 2); },
         maps + "/other",
         {"t1.bmp"}},
        {"a folder picked, and Enter in the list",
         [](PictureDialog& d) {
             ClickListed(d, "Town Map");
             QTest::keyClick(&FileList(d), Qt::Key_Return);
         },
         maps + "/Town Map",
         {"t101.bmp"}},
        {"a folder picked, and the OK button",
         [](PictureDialog& d) {
             ClickListed(d, "Town Map");
             Part<QPushButton>(d, "acceptButton").click();
         },
         maps + "/Town Map",
         {"t101.bmp"}},
        {"Shift+Tab from the name box into the list, and Enter on its first row",
         [](PictureDialog& d) {
             QTest::keyClick(&NameBox(d), Qt::Key_Backtab, Qt::ShiftModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         maps + "/other",
         {"t1.bmp"}},
        {"Backspace in the list",
         [](PictureDialog& d) {
             FileList(d).setFocus();
             QTest::keyClick(&FileList(d), Qt::Key_Backspace);
         },
         dir.Path().string(),
         {"home", "maps"},
         "maps"},
        {"the up button",
         [](PictureDialog& d) { Part<QToolButton>(d, "upButton").click(); },
         dir.Path().string(),
         {"home", "maps"},
         "maps"},
        {"the home button",
         [](PictureDialog& d) { Part<QToolButton>(d, "homeButton").click(); },
         home,
         {"t5.bmp"}},
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        Shown after;
        bool stillOpen = false;
        const bool confirmed = RunDialog(dialog, maps, [&](PictureDialog& d) {
            c.act(d);
            stillOpen = d.isVisible();
            after = ShownBy(d);
        });
        EXPECT_FALSE(confirmed) << c.how;
        EXPECT_TRUE(stillOpen) << c.how;
        EXPECT_EQ(after.folder, Q(c.to)) << c.how;
        EXPECT_EQ(after.names, c.names) << c.how;
        EXPECT_EQ(after.message, "") << c.how;
        EXPECT_EQ(after.box, c.box) << c.how;
    }
    if (savedHome)
        setenv("HOME", savedHome, 1);
    else
        unsetenv("HOME");
}

// ".." after a symbolic link leads where the system's ".." leads, as on the command line: to the
// parent of the folder the link leads to, not back to the folder that holds the link.
TEST(OpenPictureDialog, DotDotAfterASymbolicLinkLeadsWhereTheSystemLeads) {
    const tv::test::TempDir dir;
    dir.Write("data/town/t1.bmp");
    dir.Write("data/other/t5.bmp");
    dir.Write("maps/plain/t9.bmp");
    const std::filesystem::path maps = dir.Path() / "maps";
    std::filesystem::create_directory_symlink("../data/town", maps / "relative");
    std::filesystem::create_directory_symlink(dir.Path() / "data" / "town", maps / "absolute");
    std::filesystem::create_directory_symlink("relative", maps / "chain");
    const std::string data = dir.Dir() + "data";
    const struct {
        const char* typed;
        std::string folder;  // where the dialog then stands
        std::string file;    // or the file confirmed
    } cases[] = {
        {"relative/..", data, ""},
        {"absolute/..", data, ""},
        {"chain/..", data, ""},
        {"relative/../other", data + "/other", ""},
        {"relative/./../other/", data + "/other", ""},
        {"absolute/../other/t5.bmp", "", data + "/other/t5.bmp"},
        {"plain/..", maps.string(), ""},                              // a folder that is no link
        {"relative/t1.bmp", "", maps.string() + "/relative/t1.bmp"},  // a link without ".."
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        QString shown;
        const bool confirmed = RunDialog(dialog, maps.string(), [&](PictureDialog& d) {
            TypeText(NameBox(d), c.typed);
            QTest::keyClick(&NameBox(d), Qt::Key_Return);
            shown = ShownFolder(d);
        });
        EXPECT_EQ(confirmed, !c.file.empty()) << c.typed;
        if (confirmed)
            EXPECT_EQ(dialog.FilePath(), c.file) << c.typed;
        else
            EXPECT_EQ(shown, Q(c.folder)) << c.typed;
    }
}

// Going up shows the folder the user came from as the current row, its name in the box.
TEST(OpenPictureDialog, GoingUpMarksTheFolderComeFrom) {
    const tv::test::TempDir dir;
    for (const char* name : {"a/t.bmp", "b/t.bmp", "c/t.bmp"}) dir.Write(name);
    OpenPictureDialog dialog;
    QString current;
    QString name;
    RunDialog(dialog, dir.Dir() + "b", [&](PictureDialog& d) {
        Part<QToolButton>(d, "upButton").click();
        current = FileList(d).currentIndex().data().toString();
        name = NameBox(d).text();
    });
    EXPECT_EQ(current, "b");
    EXPECT_EQ(name, "b");
}

// Picking in the list fills the name box with a file's name; a folder's name does not replace a
// name the user typed.
TEST(OpenPictureDialog, PickingPutsTheNameInTheBoxButKeepsATypedOne) {
    const tv::test::TempDir dir;
    for (const char* name : {"sub/t.bmp", "t101.bmp"}) dir.Write(name);
    const struct {
        const char* typed;
        const char* picked;
        const char* box;
    } cases[] = {
        {"", "t101.bmp", "t101.bmp"},
        {"typed", "t101.bmp", "t101.bmp"},
        {"", "sub", "sub"},
        {"typed", "sub", "typed"},
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        QString box;
        RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) {
            TypeText(NameBox(d), c.typed);
            ClickListed(d, c.picked);
            box = NameBox(d).text();
        });
        EXPECT_EQ(box, c.box) << c.typed << " then " << c.picked;
    }
}

// Every way of confirming a file: the path handed over, as the system's bytes.
TEST(OpenPictureDialog, ConfirmsAFileByKeyboardOrMouse) {
    const tv::test::TempDir dir;
    for (const char* name : {"t101.bmp", "t102.bmp"}) dir.Write(name);
    const struct {
        const char* how;
        std::function<void(PictureDialog&)> act;
        std::string path;
    } cases[] = {
        {"picked and OK",
         [](PictureDialog& d) {
             ClickListed(d, "t102.bmp");
             Part<QPushButton>(d, "acceptButton").click();
         },
         "t102.bmp"},
        {"double-clicked", [](PictureDialog& d) { ClickListed(d, "t101.bmp", 2); }, "t101.bmp"},
        {"picked and Enter in the list",
         [](PictureDialog& d) {
             ClickListed(d, "t102.bmp");
             QTest::keyClick(&FileList(d), Qt::Key_Return);
         },
         "t102.bmp"},
        {"its name typed",
         [](PictureDialog& d) {
             TypeText(NameBox(d), "t101.bmp");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         "t101.bmp"},
        {"a name of no file typed",
         [](PictureDialog& d) {
             TypeText(NameBox(d), "sub/t7.bmp");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         "sub/t7.bmp"},
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        EXPECT_TRUE(RunDialog(dialog, dir.Dir(), c.act)) << c.how;
        EXPECT_EQ(dialog.FilePath(), dir.Dir() + c.path) << c.how;
    }
}

// A map unpacked from a Windows archive: its folder's name is cp1251 bytes. The folder is
// listed, shown as cp1251 and marked, entered from the list, and a tile in it confirmed
// with the folder's exact bytes; a tile whose own name is such bytes is handed over exactly too.
TEST(OpenPictureDialog, NamesThatAreNotUtf8AreListedEnteredAndHandedOverExactly) {
    const tv::test::TempDir dir;
    const std::string map = dir.Dir() + kCp1251Folder + "/";
    dir.Write(kCp1251Folder + "/t101.bmp");
    dir.Write(kCp1251Folder + "/" + kCp1251Tile);
    dir.Write(kCp1251Folder + "/t102.bmp");
    const struct {
        const char* how;
        std::function<void(PictureDialog&)> act;
        std::string path;
    } cases[] = {
        {"entered and a tile typed",
         [](PictureDialog& d) {
             ClickListed(d, kShownFolder, 2);
             TypeText(NameBox(d), "t101.bmp");
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         map + "t101.bmp"},
        {"entered by keyboard and a tile picked",
         [](PictureDialog& d) {
             ClickListed(d, kShownFolder);
             QTest::keyClick(&NameBox(d), Qt::Key_Return);  // the box holds the folder's name
             ClickListed(d, "t102.bmp");
             Part<QPushButton>(d, "acceptButton").click();
         },
         map + "t102.bmp"},
        {"a tile named in cp1251 picked",
         [](PictureDialog& d) {
             ClickListed(d, kShownFolder, 2);
             ClickListed(d, kShownTile);
             QTest::keyClick(&NameBox(d), Qt::Key_Return);
         },
         map + kCp1251Tile},
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        QStringList listed;
        EXPECT_TRUE(RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) {
            listed = ListedNames(d);
            c.act(d);
        })) << c.how;
        EXPECT_EQ(listed, QStringList{kShownFolder}) << c.how;
        EXPECT_TRUE(dialog.FilePath() == c.path) << c.how;
    }
    // The next run starts in that folder, as its bytes: its tiles are listed.
    OpenPictureDialog dialog;
    RunDialog(dialog, dir.Dir(), [](PictureDialog& d) { ClickListed(d, kShownFolder, 2); });
    Shown shown;
    RunDialog(dialog, std::nullopt, [&](PictureDialog& d) { shown = ShownBy(d); });
    EXPECT_EQ(shown.folder, Q(dir.Dir()) + kShownFolder);
    EXPECT_EQ(shown.names, (QStringList{"t101.bmp", "t102.bmp", kShownTile}));
}

// Names that are not UTF-8 are told apart: each is read as cp1251 and marked, beside a UTF-8 name
// that reads the same without the mark, in the list, in the folder row and in the message of a
// folder that cannot be listed; each leads to its own folder.
TEST(OpenPictureDialog, NamesThatAreNotUtf8ShowAsCp1251AndAreToldApart) {
    const tv::test::TempDir dir;
    const std::string town = "\xC3\xEE\xF0\xEE\xE4";  // "Город" in cp1251
    dir.Write(kCp1251Folder + "/t101.bmp");
    dir.Write(town + "/t202.bmp");
    dir.Write(town + "2/t1.bmp");
    dir.Write(town + "2/t2.bmp");
    dir.Write("Карта/t303.bmp");
    dir.Write("\xC0\xE1\xE2\x98\xA8\xB8\xB9.bmp");  // "Абв", a byte of no character, "Ёё№"
    const QString failing = Q(dir.Dir()) + "Город2 [cp1251]";
    OpenPictureDialog dialog;
    QStringList listed;
    Shown inMap, inTown, broken;
    {
        const tv::test::ReaddirFault fault(dir.Dir() + town + "2", 3, EIO);
        RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) {
            listed = ListedNames(d);
            ClickListed(d, kShownFolder, 2);
            inMap = ShownBy(d);
            Part<QToolButton>(d, "upButton").click();
            ClickListed(d, "Город [cp1251]", 2);
            inTown = ShownBy(d);
            Part<QToolButton>(d, "upButton").click();
            ClickListed(d, "Город2 [cp1251]", 2);
            broken = ShownBy(d);
        });
    }
    EXPECT_EQ(listed, (QStringList{"Город [cp1251]", "Город2 [cp1251]", kShownFolder, "Карта",
                                   "Абв\uFFFDЁё№.bmp [cp1251]"}));
    EXPECT_EQ(inMap.folder, Q(dir.Dir()) + kShownFolder);
    EXPECT_EQ(inMap.names, QStringList{"t101.bmp"});
    EXPECT_EQ(inTown.folder, Q(dir.Dir()) + "Город [cp1251]");
    EXPECT_EQ(inTown.names, QStringList{"t202.bmp"});
    EXPECT_EQ(broken.folder, failing);
    EXPECT_EQ(broken.message, "Cannot read directory \"" + failing + "\". Input/output error.");
}

// A folder that cannot be listed shows empty, with the reason under the list, and no error box.
TEST(OpenPictureDialog, AFolderThatCannotBeListedShowsWhyAndNothingElse) {
    const tv::test::TempDir dir;
    for (const char* name : {"failing/t1.bmp", "failing/t2.bmp", "t101.bmp"}) dir.Write(name);
    const struct {
        const char* folder;
        QString message;
    } cases[] = {
        {"gone", "Cannot open directory \"" + Q(dir.Dir()) + "gone\". No such file or directory."},
        {"failing", "Cannot read directory \"" + Q(dir.Dir()) + "failing\". Input/output error."},
    };
    for (const auto& c : cases) {
        OpenPictureDialog dialog;
        Shown shown;
        bool confirmed = false;
        {
            const tv::test::ReaddirFault fault(dir.Dir() + "failing", 3, EIO);
            confirmed = RunDialog(dialog, dir.Dir() + c.folder, [&](PictureDialog& d) {
                shown = ShownBy(d);
                // The dialog still works: a name is confirmed there all the same.
                TypeText(NameBox(d), "t1.bmp");
                QTest::keyClick(&NameBox(d), Qt::Key_Return);
            });
        }
        EXPECT_EQ(shown.folder, Q(dir.Dir() + c.folder)) << c.folder;
        EXPECT_EQ(shown.names, QStringList()) << c.folder;
        EXPECT_EQ(shown.message, c.message) << c.folder;
        EXPECT_TRUE(confirmed) << c.folder;
        EXPECT_EQ(dialog.FilePath(), dir.Dir() + c.folder + "/t1.bmp") << c.folder;
    }
}

// A tile folder of a hundred thousand entries lists whole, in order.
TEST(OpenPictureDialog, ListsAHundredThousandTiles) {
    const tv::test::TempDir dir;
    constexpr int kTiles = 100000;
    for (int n = 1; n <= kTiles; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "t1%06d.bmp", n);
        std::FILE* file = std::fopen((dir.Dir() + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    OpenPictureDialog dialog;
    QStringList names;
    RunDialog(dialog, dir.Dir(), [&](PictureDialog& d) {
        names = ListedNames(d);
        ClickListed(d, "t1099999.bmp");
        QTest::keyClick(&FileList(d), Qt::Key_End);
        QTest::keyClick(&FileList(d), Qt::Key_Return);
    });
    ASSERT_EQ(names.size(), kTiles);
    EXPECT_EQ(names.front(), "t1000001.bmp");
    EXPECT_EQ(names.back(), "t1100000.bmp");
    EXPECT_EQ(dialog.FilePath(), dir.Dir() + "t1100000.bmp");
}

// What the preview panel shows when the user clicks each of a folder's files.
class PreviewPanel {
  public:
    // Runs the dialog over the folder; look is called while it is open.
    PreviewPanel(const tv::test::TempDir& dir, const std::function<void(PreviewPanel&)>& look) {
        RunDialog(dialog_, dir.Dir(), [&](PictureDialog& shown) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
            look(*this);
        });
    }

    // Clicks the file; returns the panel's texts and the picture it shows (null for none).
    std::pair<QStringList, QImage> Select(const QString& name) {
        ClickListed(dialog_, name);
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
    // Saved under a UTF-8 name, then given the cp1251 bytes: a QString holds no such name.
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t103.bmp"), "BMP"));
    std::filesystem::rename(dir.Dir() + "t103.bmp", dir.Dir() + kCp1251Tile);
    std::filesystem::create_directory(dir.Path() / "sub");
    PreviewPanel(dir, [](PreviewPanel& panel) {
        for (const QString& name : {QStringLiteral("t101.bmp"), kShownTile}) {
            const auto [texts, shown] = panel.Select(name);
            EXPECT_TRUE(texts.contains("(3 x 2)")) << texts.join('|').toStdString();
            ASSERT_EQ(shown.size(), QSize(3, 2));
            EXPECT_EQ(shown.pixelColor(2, 1), QColor(Qt::red));
        }
        // A file the map could not draw shows no picture, nor does a folder.
        for (const char* name : {"t102.bmp", "sub"}) {
            const auto [texts, shown] = panel.Select(name);
            EXPECT_TRUE(texts.contains("(нет)")) << name << ": " << texts.join('|').toStdString();
            EXPECT_TRUE(shown.isNull()) << name;
        }
    });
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
    PreviewPanel(dir, [&](PreviewPanel& panel) {
        for (const auto& c : cases) {
            const uint64_t before = tv::test::BytesRead();
            const auto [texts, shown] = panel.Select(c.name);
            EXPECT_TRUE(texts.contains(c.text)) << c.name << ": " << texts.join('|').toStdString();
            EXPECT_TRUE(shown.isNull()) << c.name;
            // The headers, and whatever the dialog reads meanwhile: far below the file.
            EXPECT_LT(tv::test::BytesRead() - before, uint64_t{1} << 20) << c.name;
        }
    });
}

TEST(OpenPictureDialog, KeepsNoMoreThanThePreviewItShows) {
    const tv::test::TempDir dir;
    QImage picture(1024, 1024, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(Q(dir.Dir() + "t101.bmp"), "BMP"));
    PreviewPanel(dir, [](PreviewPanel& panel) {
        const int64_t before = HeapInUse();
        const auto [texts, shown] = panel.Select("t101.bmp");
        EXPECT_TRUE(texts.contains("(1024 x 1024)")) << texts.join('|').toStdString();
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE(std::max(shown.width(), shown.height()), 160);
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
        // The picture took 4 MiB decoded and 3 MiB as read; only the shown preview stays.
        EXPECT_LT(HeapInUse() - before, int64_t{1} << 20);
    });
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
            .Then<PictureDialog>([&](PictureDialog& d) {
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
