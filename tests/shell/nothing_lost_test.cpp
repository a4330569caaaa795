// Nothing the user has is lost: tile files are only ever read, and a picture file that cannot be
// written whole keeps what it held.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/file_size_limit.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using namespace test_map;

// Every entry of a directory with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& directory) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        contents[entry.path().filename().string()] = tv::test::ReadText(entry.path().string());
    return contents;
}

TEST(NothingLost, AReadOnlyTileDirectoryIsOnlyRead) {
    const tv::test::TempDir dir;
    WriteMap(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        chmod(entry.path().c_str(), 0444);
    chmod(dir.Path().c_str(), 0555);
    const auto before = Contents(dir.Path());
    const tv::test::TempDir out;
    {
        TForm1 form;
        form.show();
        ModalDriver driver;
        Open(form, driver, dir.Dir() + "t1002.bmp");
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Delete})
            QTest::keyClick(&form, key);
        Choose(form, "DRep");
        Choose(form, "NClr");
        form.resize(form.width() + 50, form.height() + 50);
        TypeSaveName(driver, out.Dir() + "map.bmp");
        Choose(form, "NFSaveAs");
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
    }
    chmod(dir.Path().c_str(), 0755);
    EXPECT_TRUE(Contents(dir.Path()) == before);
    EXPECT_EQ(Contents(out.Path()).count("map.bmp"), 1u);
}

TEST(NothingLost, ASaveThatFailsHalfwayKeepsTheOldFile) {
    const tv::test::TempDir dir;
    WriteMap(dir);
    TForm1 form;
    form.show();
    ModalDriver driver;
    Open(form, driver, dir.Dir() + "t1002.bmp");
    const struct {
        const char* name;
        rlim_t limit;
    } cases[] = {
        // The BMP needs 2,949,174 bytes: the disk is full after a tenth of them, in the middle of
        // a band.
        {"map.bmp", 300000},
        // The PNG's signature and header fit, its compressed pixels do not.
        {"map.png", 100},
    };
    for (const auto& c : cases) {
        const tv::test::TempDir out;
        const std::string target = out.Write(c.name, "the old picture");
        QStringList texts;
        TypeSaveName(driver, target);
        ReadErrorBox(driver, texts);
        {
            const tv::test::FileSizeLimit full(c.limit);
            Choose(form, "NFSaveAs");
        }
        EXPECT_EQ(texts, QStringList{"Stream write error."}) << c.name;
        EXPECT_EQ(Contents(out.Path()),
                  (std::map<std::string, std::string>{{c.name, "the old picture"}}));
    }
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

}  // namespace
