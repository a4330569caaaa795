// Save As as the user meets it: the save dialog, the progress window, the file it leaves, and a
// failure that leaves the old file as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/picture/bmp_reader.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/literal_walk.h"
#include "support/picture_compare.h"
#include "support/png_file.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using namespace test_map;
using tv::test::SamePixels;

// The picture a cell-by-cell walk in export placement paints on a new white bitmap.
Bitmap LiteralPicture(const tv::TileList& files, int32_t colCount) {
    Bitmap picture(colCount * 64, (240 / colCount + 10) * 32, 0xFFFFFF);
    tv::Canvas canvas(picture);
    int32_t rowCount = 0;
    tv::test::LiteralWalk(files, colCount, rowCount, {false}, canvas, [](int) {});
    return picture;
}

// Records the progress window coming and going and the bar's values.
class ProgressLog : public QObject {
  public:
    explicit ProgressLog(TForm1& form) : progress_(Named<QWidget>(form, "Form2")) {
        progress_.installEventFilter(this);
        connect(&Named<QProgressBar>(progress_, "ProgressBar1"), &QProgressBar::valueChanged, this,
                [this](int value) { values << value; });
    }
    QStringList entries;
    QList<int> values;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) entries << "shown";
        if (event->type() == QEvent::Hide) entries << "hidden";
        return false;
    }

  private:
    QWidget& progress_;
};

TEST(SaveAs, WritesTheWholeMapWithTheBarMovingAndLeavesTheViewAsItWas) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    Choose(form, "NDown");
    const Bitmap view = Shown(form);

    ProgressLog log(form);
    QString title;
    TypeSaveName(driver, dir.Dir() + "panorama", &title);  // ".bmp" is added
    Choose(form, "NFSaveAs");
    EXPECT_EQ(title, "Сохранение рисунка");
    EXPECT_EQ(log.entries, (QStringList{"shown", "hidden"}));
    // After each drawn tile, entry / (240 / 100) rounded: tile 1 (entry 1) first, 100 last.
    ASSERT_FALSE(log.values.isEmpty());
    EXPECT_EQ(log.values.front(), 0);
    EXPECT_EQ(log.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(log.values.begin(), log.values.end()));

    Bitmap saved;
    tv::BmpReader().Load(dir.Dir() + "panorama.bmp", saved);
    EXPECT_TRUE(SamePixels(saved, LiteralPicture(files, kColumns)));
    EXPECT_EQ(saved.Width(), kColumns * 64);
    EXPECT_EQ(saved.Height(), (kRows + 10) * 32);
    EXPECT_TRUE(SamePixels(Shown(form), view));  // the picture on screen is untouched
    Choose(form, "NUp");  // and so are the offsets: one scroll back up is the centred view
    Choose(form, "NClr");
    const Bitmap centred = Shown(form);
    Choose(form, "NCentr");
    EXPECT_TRUE(SamePixels(Shown(form), centred));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(SaveAs, WritesTheSameBytesAsTheCommandLine) {
    const tv::test::TempDir dir;
    WriteMap(dir);
    const tv::test::TempDir out;
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1100.bmp");
    TypeSaveName(driver, out.Dir() + "window.bmp");
    Choose(form, "NFSaveAs");
    const std::string command = std::string(TESSAVIEW_EXPORT) + " '" + dir.Dir() + "t1100.bmp' '" +
                                out.Dir() + "command.bmp'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string saved = tv::test::ReadText(out.Dir() + "window.bmp");
    EXPECT_EQ(saved.size(), 54u + kColumns * 64 * (kRows + 10) * 32 * 4);
    EXPECT_TRUE(saved == tv::test::ReadText(out.Dir() + "command.bmp"));
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// The dialog starts with bitmaps chosen; with PNG chosen, a bare name gets ".png" and the file is
// a PNG with the BMP's pixels.
TEST(SaveAs, WritesAPngWhenThatTypeIsChosen) {
    const tv::test::TempDir dir;
    WriteMap(dir);
    const tv::test::TempDir out;
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1100.bmp");
    TypeSaveName(driver, out.Dir() + "bitmap");
    Choose(form, "NFSaveAs");
    driver.Then<tv::PictureDialog>([&out](tv::PictureDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(1);
        TypeFileNameAndEnter(dialog, QString::fromStdString(out.Dir() + "panorama"));
    });
    Choose(form, "NFSaveAs");
    const std::string command = std::string(TESSAVIEW_EXPORT) + " '" + dir.Dir() + "t1100.bmp' '" +
                                out.Dir() + "command.bmp'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Bitmap expected;
    tv::BmpReader().Load(out.Dir() + "command.bmp", expected);
    EXPECT_EQ(tv::test::Difference(tv::test::ReadPngPixels(out.Dir() + "panorama.png"), expected),
              "");
    EXPECT_TRUE(tv::test::ReadText(out.Dir() + "bitmap.bmp") ==
                tv::test::ReadText(out.Dir() + "command.bmp"));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(SaveAs, ReplacesAnExistingFileWithoutAskingAndDoesNothingWhenCancelled) {
    const tv::test::TempDir dir;
    WriteMap(dir);
    const tv::test::TempDir out;
    const std::string target = out.Write("panorama.bmp", "the old picture");
    TForm1 form;
    form.show();
    ModalDriver driver;

    Choose(form, "NFSaveAs");  // before a map is loaded, Save As does nothing: no dialog
    EXPECT_EQ(tv::test::ReadText(target), "the old picture");

    Open(form, driver, dir.Dir() + "t1002.bmp");
    ProgressLog log(form);
    driver.Then<tv::PictureDialog>(
        [](tv::PictureDialog& dialog) { PressKey(dialog, Qt::Key_Escape); });
    Choose(form, "NFSaveAs");
    EXPECT_EQ(tv::test::ReadText(target), "the old picture");
    EXPECT_TRUE(log.entries.isEmpty());

    TypeSaveName(driver, target);  // no question: a question would be an unexpected window
    Choose(form, "NFSaveAs");
    EXPECT_EQ(tv::test::ReadText(target).substr(0, 2), "BM");
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(SaveAs, AFailureIsShownAndLeavesTheOldFile) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    const tv::test::TempDir out;
    const std::string target = out.Write("panorama.bmp", "the old picture");
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    std::filesystem::remove(files.back());  // tile 240, far below the window
    ProgressLog log(form);
    QStringList texts;
    TypeSaveName(driver, target);
    ReadErrorBox(driver, texts);
    Choose(form, "NFSaveAs");
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(texts, QStringList{QString::fromStdString("Cannot open file \"" + files.back() +
                                                        "\". No such file or directory.")});
    EXPECT_EQ(log.entries, (QStringList{"shown", "hidden"}));
    EXPECT_EQ(tv::test::ReadText(target), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left beside it
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

// Runs an act once, at the first step of the progress bar: in the middle of the export, inside its
// callback, where anything the window does would run.
void AtFirstProgress(TForm1& form, std::function<void()> act) {
    auto* bar = &Named<QProgressBar>(form, "ProgressBar1");
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(bar, &QProgressBar::valueChanged, &form, [once, act] {
        QObject::disconnect(*once);
        act();
    });
}

// The export succeeds, or fails on the last tile, far below the window.
struct Ending {
    const char* name;
    bool fails;
};
constexpr Ending kEndings[] = {{"written", false}, {"failing", true}};

TEST(SaveAs, HoldsWalksAndInputUntilTheExportIsDone) {
    for (const Ending& ending : kEndings) {
        const tv::test::TempDir dir, out;
        const tv::TileList files = WriteMap(dir);
        TForm1 form;
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ModalDriver driver;
        Open(form, driver, dir.Dir() + "t1002.bmp");
        if (ending.fails) std::filesystem::remove(files.back());
        const Bitmap before = Shown(form);

        // Mid-export the window grows, Down is pressed and Save As asked for again.
        Bitmap during;
        AtFirstProgress(form, [&] {
            form.resize(form.width() + 100, form.height());
            QTest::keyClick(&form, Qt::Key_Down);
            QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
            during = Shown(form);
        });
        QList<ErrorShown> errors;
        TypeSaveName(driver, out.Dir() + "map.bmp");
        if (ending.fails) ReadErrorBox(driver, errors);
        Choose(form, "NFSaveAs");

        // Meanwhile the uncovered strip was erased, and nothing walked or scrolled.
        Bitmap grown = Erased(form);
        tv::Canvas(grown).Draw(0, 0, before);
        EXPECT_EQ(Difference(during, grown), "") << ending.name;
        // Once the export is done, the grid is walked over it, where it was.
        EXPECT_EQ(Difference(Shown(form), WalkedOver(grown, files, kColumns, 0, 0)), "")
            << ending.name;
        EXPECT_EQ(errors.size(), ending.fails ? 1 : 0) << ending.name;
        EXPECT_TRUE(driver.Done()) << ending.name;
        EXPECT_TRUE(driver.Unexpected().isEmpty())
            << ending.name << ": " << driver.Unexpected().join(',').toStdString();
    }
}

// Calls act as the window hides.
class OnHide : public QObject {
  public:
    OnHide(QWidget& window, std::function<void()> act) : act_(std::move(act)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) act_();
        return false;
    }

  private:
    std::function<void()> act_;
};

TEST(SaveAs, AWindowClosedMeanwhileClosesOnceTheExportIsDone) {
    for (const Ending& ending : kEndings) {
        const tv::test::TempDir dir, out;
        const tv::TileList files = WriteMap(dir);
        const std::string target = out.Dir() + "map.bmp";
        TForm1 form;
        form.show();
        ModalDriver driver;
        Open(form, driver, dir.Dir() + "t1002.bmp");
        if (ending.fails) std::filesystem::remove(files.back());

        // The window system asks the window to close, as its close button does.
        AtFirstProgress(form, [&] { form.windowHandle()->close(); });
        bool hiddenEarly = false;
        QObject::connect(&Named<QProgressBar>(form, "ProgressBar1"), &QProgressBar::valueChanged,
                         &form, [&] { hiddenEarly |= !form.isVisible(); });
        QList<ErrorShown> errors;
        bool finishedWhenClosed = false;
        const OnHide onHide(form, [&] {
            finishedWhenClosed =
                ending.fails ? errors.size() == 1 : std::filesystem::exists(target);
        });
        TypeSaveName(driver, target);
        if (ending.fails) ReadErrorBox(driver, errors);
        Choose(form, "NFSaveAs");

        EXPECT_FALSE(hiddenEarly) << ending.name;
        EXPECT_FALSE(form.isVisible()) << ending.name;
        // It closed after the picture was written, or after its error had been shown.
        EXPECT_TRUE(finishedWhenClosed) << ending.name;
        EXPECT_TRUE(driver.Done()) << ending.name;
        EXPECT_TRUE(driver.Unexpected().isEmpty())
            << ending.name << ": " << driver.Unexpected().join(',').toStdString();
    }
}

}  // namespace
