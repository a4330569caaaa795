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

// Another map, of tiles 1 to 100, with a name that gives no number: the listing puts it first,
// in the middle or last, and the ordering fails on it wherever it stands.
TEST(FailedOpen, LeavesTheLoadedMapAsItWas) {
    const struct {
        const char* name;
        const char* error;
    } strays[] = {
        {"map2_17.bmp", "'_17' is not a valid integer value."},  // sorts first
        {"t1050_.bmp", "'050_' is not a valid integer value."},  // after t1050.bmp
        {"zz3_x.bmp", "'_x' is not a valid integer value."},     // sorts last
    };
    const tv::test::TempDir dir, out;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    Choose(form, "NDown");  // off the centre, where a new map would not stay
    TypeSaveName(driver, out.Dir() + "before.bmp");
    Choose(form, "NFSaveAs");
    const Bitmap before = Shown(form);
    const QString caption = form.windowTitle();

    for (const auto& stray : strays) {
        const tv::test::TempDir other;
        WriteMap(other, 100);
        other.Write(stray.name);
        QList<ErrorShown> errors;
        driver.Then<tv::PictureDialog>([&](tv::PictureDialog& dialog) {
            TypeFileNameAndEnter(dialog, QString::fromStdString(other.Dir() + "t1002.bmp"));
        });
        ReadErrorBox(driver, errors);
        Choose(form, "NFOpen");
        ASSERT_EQ(errors.size(), 1) << stray.name;
        EXPECT_EQ(errors[0].text, stray.error);
        EXPECT_EQ(Difference(Shown(form), before), "") << stray.name;
        EXPECT_EQ(form.windowTitle(), caption) << stray.name;
    }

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
