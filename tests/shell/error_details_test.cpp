// The error box names the file an error concerns behind its details button, or the map's folder
// when the error concerns the map as a whole, so that the user can find what went wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "tform1.h"

namespace {

using tv::Bitmap;
using namespace test_map;

// A loaded map in dir, other folders to use, and the window.
struct Scene {
    const tv::test::TempDir& dir;
    const tv::test::TempDir& other;
    const tv::test::TempDir& out;
    TForm1& form;
    ModalDriver& driver;
};

// The next modal window is the open dialog: types path into it.
void TypeOpenName(ModalDriver& driver, const std::string& path) {
    driver.Then<tv::PictureDialog>([path](tv::PictureDialog& dialog) {
        TypeFileNameAndEnter(dialog, QString::fromStdString(path));
    });
}

TEST(ErrorDetails, NameTheFileOrTheMap) {
    struct Case {
        const char* name;
        // Sets the failure up, and the dialog's part; gives the menu item that meets it.
        std::function<const char*(Scene&)> prepare;
        std::function<std::string(const Scene&)> text;
        std::function<std::string(const Scene&)> details;
        bool fullDisk = false;
    };
    const Case cases[] = {
        {"a tile broken after the map was opened",
         [](Scene& s) {
             s.dir.Write(TileName(14), "not a bitmap");
             return "DRep";
         },
         [](const Scene&) { return "Stream read error."; },
         [](const Scene& s) { return s.dir.Dir() + TileName(14); }},
        {"a name that gives no number",
         [](Scene& s) {
             WriteMap(s.other, 20);
             s.other.Write("map2_17.bmp");
             TypeOpenName(s.driver, s.other.Dir() + "t1002.bmp");
             return "NFOpen";
         },
         [](const Scene&) { return "'_17' is not a valid integer value."; },
         [](const Scene& s) { return s.other.Dir() + "map2_17.bmp"; }},
        {"a map whose width cannot be inferred",
         [](Scene& s) {
             // Tiles 1 and 2: no second tile ends in the same digit as the first.
             for (const char* name : {"t11.bmp", "t12.bmp"})
                 tv::test::WriteTile(s.other.Dir() + name, Bitmap(64, 32, 0x00FF00));
             TypeOpenName(s.driver, s.other.Dir() + "t11.bmp");
             return "NFOpen";
         },
         [](const Scene&) { return "Division by zero."; },
         [](const Scene& s) { return s.other.Dir(); }},
        {"Save As with a tile gone",
         [](Scene& s) {
             std::filesystem::remove(s.dir.Path() / TileName(240));
             TypeSaveName(s.driver, s.out.Dir() + "map.bmp");
             return "NFSaveAs";
         },
         [](const Scene& s) {
             return "Cannot open file \"" + s.dir.Dir() + TileName(240) +
                    "\". No such file or directory.";
         },
         [](const Scene& s) { return s.dir.Dir() + TileName(240); }},
        {"Save As into a folder that is not there",
         [](Scene& s) {
             TypeSaveName(s.driver, s.out.Dir() + "missing/map.bmp");
             return "NFSaveAs";
         },
         [](const Scene& s) {
             return "Cannot create file \"" + s.out.Dir() +
                    "missing/map.bmp\". No such file or directory.";
         },
         [](const Scene& s) { return s.out.Dir() + "missing/map.bmp"; }},
        {"Save As on a full disk",
         [](Scene& s) {
             TypeSaveName(s.driver, s.out.Dir() + "map.bmp");
             return "NFSaveAs";
         },
         [](const Scene&) { return "Stream write error."; },
         [](const Scene& s) { return s.out.Dir() + "map.bmp"; }, true},
    };
    for (const Case& c : cases) {
        const tv::test::TempDir dir, other, out;
        WriteMap(dir);
        TForm1 form;
        form.show();
        ModalDriver driver;
        Open(form, driver, dir.Dir() + "t1002.bmp");
        Scene scene{dir, other, out, form, driver};
        const char* item = c.prepare(scene);
        QList<ErrorShown> errors;
        ReadErrorBox(driver, errors);
        {
            // The picture needs 2,949,174 bytes: the disk is full after a tenth of them.
            std::optional<tv::test::FileSizeLimit> full;
            if (c.fullDisk) full.emplace(300000);
            Choose(form, item);
        }
        EXPECT_EQ(errors, (QList<ErrorShown>{{QString::fromStdString(c.text(scene)),
                                              QString::fromStdString(c.details(scene))}}))
            << c.name;
        EXPECT_TRUE(driver.Done()) << c.name;
        EXPECT_TRUE(driver.Unexpected().isEmpty())
            << c.name << ": " << driver.Unexpected().join(',').toStdString();
    }
}

}  // namespace
