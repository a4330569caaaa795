// The open dialog in the real program: a map unpacked from a Windows archive, whose folder is
// named in cp1251 bytes that no keyboard types, opened by going through the dialog's list.
#include <gtest/gtest.h>

#include <string>

#include "on_desktop.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::e2e {
namespace {

TEST_F(OnDesktop, OpensAMapInAFolderNamedInCp1251FromTheDialogsList) {
    // "Карта" in cp1251: not UTF-8. Tiles 2 to 100, 10 cells wide: the width comes from tile 2
    // and tile 12, the next that ends in 2.
    const test::TempDir maps;
    const std::string folder = maps.Dir() + "\xCA\xE0\xF0\xF2\xE0/";
    for (int n = 2; n <= 100; ++n) test::WriteTile(folder, n, 3);
    const std::string exported = work_.Dir() + "exported.bmp";
    const ToolResult run = RunTool({TESSAVIEW_EXPORT, folder + "t1050.bmp", exported});
    ASSERT_EQ(run.status, 0) << run.err;
    Bitmap picture;
    BmpReader().Load(exported, picture);
    ASSERT_EQ(picture.Width(), 10 * 64);

    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->Keys({"ctrl+o"});
    const WindowId dialog = desktop_->WaitForActiveWindow("^Открыть$");
    // The parent folder typed into the name box leads there; Shift+Tab goes back to the list,
    // whose first row is the map's folder; Enter goes into it, Down picks its first tile and
    // Enter opens it.
    desktop_->Type(maps.Dir());
    desktop_->Keys({"Return", "shift+Tab", "Return", "Down", "Return"});
    ASSERT_TRUE(Eventually([&] { return !desktop_->Viewable(dialog); }))
        << "the dialog is still open";

    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->MovePointerAway();
    Bitmap expected = Erased();
    Canvas(expected).Draw(64, 32, picture);
    EXPECT_EQ(WaitForClientArea(expected, "opened"), "");
}

}  // namespace
}  // namespace tv::e2e
