// A map whose arrangement fails leaves the map already loaded exactly as it was: on screen, in the
// keys and in what Save As writes.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using namespace test_map;

TEST(FailedOpen, LeavesTheLoadedMapAsItWas) {
    const tv::test::TempDir dir, other, out;
    const tv::TileList files = WriteMap(dir);
    // Another map, of tiles 2 to 100 only, with a name that gives no number: it sorts first, and
    // the ordering stops on it.
    WriteMap(other, 100);
    other.Write("map2_17.bmp");
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    Choose(form, "NDown");  // off the centre, where a new map would not stay
    TypeSaveName(driver, out.Dir() + "before.bmp");
    Choose(form, "NFSaveAs");
    const Bitmap before = Shown(form);
    const QString caption = form.windowTitle();

    QList<ErrorShown> errors;
    driver.Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
        TypeFileNameAndEnter(dialog, QString::fromStdString(other.Dir() + "t1002.bmp"));
    });
    ReadErrorBox(driver, errors);
    Choose(form, "NFOpen");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].text, "'_17' is not a valid integer value.");
    EXPECT_EQ(Difference(Shown(form), before), "");
    EXPECT_EQ(form.windowTitle(), caption);

    // The keys move the loaded map: Up from one scroll down is the top again.
    QTest::keyClick(&form, Qt::Key_Up);
    EXPECT_EQ(Difference(Shown(form), WalkedOver(before, files, kColumns, 0, 0)), "");
    // Save As writes the loaded map, byte for byte what it wrote before.
    TypeSaveName(driver, out.Dir() + "after.bmp");
    Choose(form, "NFSaveAs");
    const std::string saved = tv::test::ReadText(out.Dir() + "after.bmp");
    EXPECT_EQ(saved.size(), 54u + kColumns * 64 * (kRows + 10) * 32 * 4);
    EXPECT_TRUE(saved == tv::test::ReadText(out.Dir() + "before.bmp"));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

}  // namespace
