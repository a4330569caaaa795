// tessaview-export's web page: the tiles at every zoom against the export box-filtered, the page's
// names, and the page and its folder replaced together or not at all.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"
#include "support/backgrounds.h"
#include "support/block_means.h"
#include "support/eventually.h"
#include "support/held_spawn.h"
#include "support/png_file.h"
#include "support/read_file.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "support/tree_snapshot.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Result Export(const std::vector<std::string>& args) {
    const test::TempDir capture;
    std::string command = TESSAVIEW_EXPORT;
    for (const auto& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    const std::string err = capture.Dir() + "err";
    const int status = std::system((command + " >/dev/null 2>" + err).c_str());
    return {WEXITSTATUS(status), test::ReadText(err)};
}

// The zoom at which a tile of 256 x 256 holds the picture's own pixels.
int TopZoom(int width, int height) {
    int zoom = 0;
    while (((width - 1) >> zoom) + 1 > 256 || ((height - 1) >> zoom) + 1 > 256) ++zoom;
    return zoom;
}

// The 256 x 256 pixels of level from (x, y) tiles on, black beyond it.
Bitmap TileOf(const Bitmap& level, int x, int y) {
    Bitmap tile(256, 256);
    for (int row = 0; row < 256 && y * 256 + row < level.Height(); ++row)
        for (int col = 0; col < 256 && x * 256 + col < level.Width(); ++col)
            tile.Row(row)[col] = level.Pixel(x * 256 + col, y * 256 + row);
    return tile;
}

bool AllBlack(const Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != 0) return false;
    return true;
}

// Every PNG file under folder, by its path relative to it.
std::set<std::string> PngFiles(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".png")
            files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

// Maps with holes in their grid, tiles of other sizes than a cell's (cut short or reaching
// beyond it) and widths that are not a multiple of 4 cells; each tile of every zoom must be the
// BMP export's picture box-filtered to that zoom, the all-black ones left out.
TEST(WebPage, TilesAreTheExportBoxFilteredAtEveryZoom) {
    const struct {
        const char* background;
        int32_t colCount, count;
        std::set<int32_t> holes;
        std::vector<std::pair<int32_t, std::pair<int, int>>> oddTiles;  // number, width x height
    } cases[] = {
        {"wood-l", 7, 40, {3, 17, 18, 30}, {{5, {50, 20}}, {12, {70, 40}}}},
        {"truchet-l", 13, 13 * 9, {1, 14, 27, 40, 60, 61, 62, 63, 64, 65}, {{100, {33, 31}}}},
        {"adwaita-d", 3, 2, {}, {}},
        {"symbolic-l", 39, 39 * 12, {200}, {{39, {64, 45}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        test::TempDir dir, out;
        test::WriteRealMap(dir.Dir(), c.background, c.colCount, c.count, c.holes);
        for (const auto& [number, size] : c.oddTiles) {
            char name[32];
            std::snprintf(name, sizeof name, "t1%04d.bmp", number);
            test::WriteTile(dir.Dir() + name,
                            test::RealPiece(number * 7, number * 3, size.first, size.second));
        }
        const std::string tile = dir.Dir() + "t10002.bmp";
        const std::string columns = "--columns=" + std::to_string(c.colCount);
        ASSERT_EQ(Export({columns, tile, out.Dir() + "map.bmp"}).status, 0);
        const Result run = Export({columns, tile, out.Dir() + "map.html"});
        ASSERT_EQ(run.status, 0) << run.err;
        Bitmap picture;
        BmpReader().Load(out.Dir() + "map.bmp", picture);
        const int top = TopZoom(picture.Width(), picture.Height());
        std::set<std::string> expected;
        for (int zoom = 0; zoom <= top; ++zoom) {
            const Bitmap level = test::BlockMeans(picture, top - zoom);
            for (int y = 0; y * 256 < level.Height(); ++y) {
                for (int x = 0; x * 256 < level.Width(); ++x) {
                    const std::string name = std::to_string(zoom) + "/" + std::to_string(x) + "/" +
                                             std::to_string(y) + ".png";
                    const Bitmap want = TileOf(level, x, y);
                    if (AllBlack(want)) continue;
                    expected.insert(name);
                    const Bitmap got = test::ReadPngPixels(out.Dir() + "map_files/" + name);
                    ASSERT_EQ(got.Width(), 256) << name;
                    ASSERT_EQ(got.Height(), 256) << name;
                    int differ = 0;
                    for (int py = 0; py < 256; ++py)
                        for (int px = 0; px < 256; ++px)
                            differ += got.Pixel(px, py) != want.Pixel(px, py) ? 1 : 0;
                    EXPECT_EQ(differ, 0) << name;
                }
            }
        }
        EXPECT_EQ(PngFiles(out.Path() / "map_files"), expected);
        // Beside the page only its folder, which holds the tiles and Leaflet's two files.
        EXPECT_EQ(test::EntryNames(out.Path()),
                  (std::vector<std::string>{"map.bmp", "map.html", "map_files"}));
        EXPECT_TRUE(fs::is_regular_file(out.Path() / "map_files/leaflet.js"));
        EXPECT_TRUE(fs::is_regular_file(out.Path() / "map_files/leaflet.css"));
    }
}

// The title is the map's folder name, shown as the dialogs show names and escaped; the folder's
// name in the page's addresses is percent-encoded, so that any name reaches its files.
TEST(WebPage, NamesTheMapAndItsFolderSafely) {
    const struct {
        std::string mapFolder, page, title, address;
    } cases[] = {
        {"Town Map", "town.html", "<title>Town Map</title>", "href=\"town_files/leaflet.css\""},
        {"a<b>&\"c'", "A #1.HTM", "<title>a&lt;b&gt;&amp;&quot;c&#39;</title>",
         "href=\"A%20%231_files/leaflet.css\""},
        {"\xC3\xE0\xE2\xED", "p\xE0.html",
         "<title>\xD0\x93\xD0\xB0\xD0\xB2\xD0\xBD [cp1251]</title>",
         "src=\"p%E0_files/leaflet.js\""},
        {"\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4", "g.htm",
         "<title>\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4</title>", "\"g_files/{z}/{x}/{y}.png\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        test::TempDir dir, out;
        fs::create_directory(dir.Path() / c.mapFolder);
        test::WriteRealMap(dir.Dir() + c.mapFolder + "/", "wood-d", 3, 3);
        const Result run =
            Export({"--columns=3", dir.Dir() + c.mapFolder + "/t10001.bmp", out.Dir() + c.page});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string page = test::ReadText(out.Dir() + c.page);
        EXPECT_NE(page.find(c.title), std::string::npos) << page;
        EXPECT_NE(page.find(c.address), std::string::npos) << page;
        const std::string folder = c.page.substr(0, c.page.rfind('.')) + "_files";
        EXPECT_TRUE(fs::is_regular_file(out.Path() / folder / "0/0/0.png"));
    }
}

// An old page and folder are replaced whole: what the old folder held is gone, nothing is left
// beside them, and a page keeps its mode.
TEST(WebPage, ReplacesAnOldPageAndFolderWhole) {
    test::TempDir dir, out;
    test::WriteRealMap(dir.Dir(), "grid-l", 5, 20);
    out.Write("map.html", "the old page");
    fs::permissions(out.Path() / "map.html", fs::perms(0640));
    out.Write("map_files/9/9/9.png", "an old tile");
    const Result run = Export({"--columns=5", dir.Dir() + "t10001.bmp", out.Dir() + "map.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(test::ReadText(out.Dir() + "map.html").find("<!DOCTYPE html>"), std::string::npos);
    EXPECT_EQ(fs::status(out.Path() / "map.html").permissions(), fs::perms(0640));
    EXPECT_FALSE(fs::exists(out.Path() / "map_files/9"));
    EXPECT_TRUE(fs::exists(out.Path() / "map_files/0/0/0.png"));
    EXPECT_EQ(test::EntryNames(out.Path()), (std::vector<std::string>{"map.html", "map_files"}));
}

// A tile that cannot be read ends the export: the old page and folder are as they were.
TEST(WebPage, AFailedExportLeavesTheOldPageAndFolder) {
    test::TempDir dir, out;
    test::WriteRealMap(dir.Dir(), "licorice-l", 6, 30);
    dir.Write("t10013.bmp", "BM not a picture");
    out.Write("map.html", "the old page");
    out.Write("map_files/0/0/0.png", "an old tile");
    const test::TreeSnapshot before = test::Snapshot(out.Path());
    const Result run = Export({"--columns=6", dir.Dir() + "t10001.bmp", out.Dir() + "map.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(out.Dir() + "map.html: ", 0), 0u) << run.err;
    EXPECT_EQ(test::Snapshot(out.Path()), before);
}

// SIGTERM while the tiles are being written (held at their first write): the program ends as the
// signal ends it, with the old page and folder as they were and nothing beside them.
TEST(WebPage, SigtermWhileWritingLeavesTheOldPageAndFolder) {
    test::TempDir dir, out;
    test::WriteRealMap(dir.Dir(), "pixels-l", 20, 400);
    const std::string hold = dir.Write("hold");
    out.Write("map.html", "the old page");
    out.Write("map_files/0/0/0.png", "an old tile");
    const test::TreeSnapshot before = test::Snapshot(out.Path());
    std::vector<std::string> args = {TESSAVIEW_EXPORT, "--columns=20", dir.Dir() + "t10001.bmp",
                                     out.Dir() + "map.html"};
    const pid_t program = test::SpawnHeld(args, TESSAVIEW_HELD_WRITE_PRELOAD, hold);
    ASSERT_NE(program, -1);
    // Held at its first tile: the temporary folder holds Leaflet's files and a zoom's folder.
    const auto writingTiles = [&out] {
        for (const std::string& name : test::EntryNames(out.Path())) {
            if (name[0] != '.') continue;
            std::error_code error;
            for (const auto& entry : fs::recursive_directory_iterator(out.Path() / name, error))
                if (entry.path().extension() == ".png") return true;
        }
        return false;
    };
    int status = 0;
    bool ended = false;
    const bool held = test::Eventually([&] {
                          ended = waitpid(program, &status, WNOHANG) == program;
                          return ended || writingTiles();
                      }) &&
                      !ended;
    if (!ended) {
        kill(program, held ? SIGTERM : SIGKILL);
        ASSERT_EQ(waitpid(program, &status, 0), program);
    }
    ASSERT_TRUE(held) << "status " << status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(test::Snapshot(out.Path()), before);
}

// Refused before anything is written: a folder name the file system cannot take, a folder that
// holds the map, one that is a file or a link, and two pages that would share a folder.
TEST(WebPage, RefusesBeforeWritingAnything) {
    test::TempDir dir, out;
    fs::create_directory(dir.Path() / "m_files");
    fs::create_directory(dir.Path() / "town");
    test::WriteRealMap(dir.Dir() + "m_files/", "wood-d", 3, 3);
    test::WriteRealMap(dir.Dir() + "town/", "wood-d", 3, 3);
    out.Write("file_files", "a file");
    fs::create_directory_symlink(out.Path() / "elsewhere", out.Path() / "link_files");
    const std::string town = dir.Dir() + "town/t10001.bmp";
    const std::string longName = std::string(250, 'x') + ".html";  // its folder's name: 256 bytes
    const struct {
        std::vector<std::string> args;
        int status;
        std::string error;
    } cases[] = {
        {{town, out.Dir() + longName}, 1, "would be longer than 255 bytes"},
        {{dir.Dir() + "m_files/t10001.bmp", dir.Dir() + "m.html"}, 1, "holds the tile"},
        {{town, out.Dir() + "file.html"}, 1, "Its folder \"file_files\" is not a folder"},
        {{town, out.Dir() + "link.html"}, 1, "Its folder \"link_files\" is a link"},
        {{town, out.Dir() + "a.html", town, out.Dir() + "a.htm"}, 2, "would share the folder"},
        {{town, out.Dir() + "map.xhtml"}, 2, "and a web page (.html or .htm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const test::TreeSnapshot outBefore = test::Snapshot(out.Path());
        const test::TreeSnapshot dirBefore = test::Snapshot(dir.Path());
        std::vector<std::string> args = {"--columns=3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result run = Export(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(test::Snapshot(out.Path()), outBefore);
        EXPECT_EQ(test::Snapshot(dir.Path()), dirBefore);
    }
}

// Whether the window's pixel (x, y) lies under the zoom control's buttons, top left.
bool UnderZoomControl(int x, int y) {
    return x < 48 && y < 80;
}

// What headless Chromium shows of page, in out's folder, in a window of 800 x 600, with what it
// logged. A profile of its own, and time enough for the tiles to come: the browser's clock is
// virtual, so the wait ends as soon as the page is idle. A page of out's may reach into another
// one of its frames there.
Bitmap BrowserShot(const test::TempDir& out, const std::string& page, std::string& log) {
    const std::string shot = out.Dir() + "shot.png", logFile = out.Dir() + "log";
    const std::string command =
        "chromium --headless --disable-gpu --no-sandbox --hide-scrollbars "
        "--force-color-profile=srgb --window-size=800,600 --virtual-time-budget=10000 "
        "--allow-file-access-from-files --user-data-dir=" +
        Quote(out.Dir() + "profile") +
        " --enable-logging=stderr --v=0 --screenshot=" + Quote(shot) + " " +
        Quote("file://" + out.Dir() + page) + " >/dev/null 2>" + Quote(logFile);
    Bitmap screen;
    const int status = std::system(command.c_str());
    log = test::ReadText(logFile);
    if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "chromium failed: " << log;
        return screen;
    }
    const std::string bmp = out.Dir() + "shot.bmp";
    EXPECT_EQ(
        std::system(
            ("convert " + Quote(shot) + " -alpha off -type TrueColor BMP3:" + Quote(bmp)).c_str()),
        0);
    BmpReader().Load(bmp, screen);
    EXPECT_EQ(screen.Width(), 800);
    EXPECT_EQ(screen.Height(), 600);
    return screen;
}

// The page in a real browser, opened from the file system in a window larger than the map: the
// map is shown whole at its own pixels, exactly the export's, with nothing said on the console,
// and twice as large after +; and every address in the page is in its folder.
TEST(WebPage, ABrowserShowsTheExportsPixels) {
    test::TempDir dir, out;
    test::WriteRealMap(dir.Dir(), "wood-l", 7, 21, {9});
    const std::string tile = dir.Dir() + "t10001.bmp";
    ASSERT_EQ(Export({"--columns=7", tile, out.Dir() + "map.bmp"}).status, 0);
    const Result run = Export({"--columns=7", tile, out.Dir() + "map.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = test::ReadText(out.Dir() + "map.html");
    for (const std::string_view attribute : {"href=\"", "src=\""}) {
        for (size_t at = page.find(attribute); at != std::string::npos;
             at = page.find(attribute, at + 1))
            EXPECT_EQ(std::string_view(page).substr(at + attribute.size(), 10), "map_files/")
                << std::string_view(page).substr(at, 40);
    }
    EXPECT_NE(page.find("\"map_files/{z}/{x}/{y}.png\""), std::string::npos);

    Bitmap picture;
    BmpReader().Load(out.Dir() + "map.bmp", picture);
    // Centred in the window, to a pixel or so as Leaflet rounds.
    const auto centred = [](const Bitmap& screen, const Bitmap& shown) {
        if (screen.Width() != 800 || screen.Height() != 600) return false;
        const auto shownAt = [&](int left, int top) {
            for (int y = std::max(0, -top); y < std::min(shown.Height(), 600 - top); ++y)
                for (int x = std::max(0, -left); x < std::min(shown.Width(), 800 - left); ++x)
                    if (!UnderZoomControl(left + x, top + y) &&
                        screen.Pixel(left + x, top + y) != shown.Pixel(x, y))
                        return false;
            return true;
        };
        const int left = (800 - shown.Width()) / 2, top = (600 - shown.Height()) / 2;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (shownAt(left + dx, top + dy)) return true;
        return false;
    };
    // The browser settles the page in its own time, which a loaded machine can stretch past the
    // screenshot: a page not yet showing what it should is opened again, a few times at most.
    const auto shows = [&](const std::string& page, const Bitmap& expected) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::string log;
            const Bitmap screen = BrowserShot(out, page, log);
            EXPECT_EQ(log.find(":CONSOLE"), std::string::npos) << log;
            if (centred(screen, expected)) return true;
        }
        return false;
    };
    EXPECT_TRUE(shows("map.html", picture)) << "the map is not in the middle of the screenshot";

    // The keyboard's + zooms in: the page, in a frame of a page of the test's that presses the
    // key in it, shows each of the map's pixels as a 2 x 2 square, about the middle.
    std::ofstream(out.Dir() + "press.html") << R"(<!DOCTYPE html>
<html><head><style>html, body { margin: 0; } iframe { border: 0; display: block; }</style></head>
<body><iframe id="page" src="map.html" width="800" height="600"></iframe>
<script>
var page = document.getElementById("page");
page.onload = function () {
  // Without the zoom's animation the page shows its end at once, whenever the shot is taken.
  var still = page.contentDocument.createElement("style");
  still.textContent = ".leaflet-zoom-animated { transition: none !important; }";
  page.contentDocument.head.appendChild(still);
  var map = page.contentDocument.querySelector(".leaflet-container");
  map.focus();
  map.dispatchEvent(new page.contentWindow.KeyboardEvent(
      "keydown", {key: "+", keyCode: 187, bubbles: true}));
};
</script></body></html>
)";
    Bitmap twice(picture.Width() * 2, picture.Height() * 2);
    for (int y = 0; y < twice.Height(); ++y)
        for (int x = 0; x < twice.Width(); ++x) twice.Row(y)[x] = picture.Pixel(x / 2, y / 2);
    EXPECT_TRUE(shows("press.html", twice)) << "+ did not show the map at twice its size";
}

}  // namespace
}  // namespace tv
