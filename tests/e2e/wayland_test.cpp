// The program under a Wayland compositor, as on a desktop where Qt picks its Wayland platform
// (Plasma with Debian's qt6-wayland): a map named on the command line shows as it does under X11,
// also at 1/2 after Ctrl+Minus, and the progress window shown at start-up stands over the main
// window, centred on it. The screen is weston's, read back with weston-screenshooter: headless,
// or, for the keys, a window on an X desktop.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "platform/picture/bmp_writer.h"
#include "process.h"
#include "support/picture_compare.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "wayland_desktop.h"
#include "zoomed_map.h"

namespace tv::e2e {
namespace {

using test::Difference;

struct Point {
    int x = 0;
    int y = 0;
};

Bitmap Crop(const Bitmap& picture, int left, int top, int width, int height) {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) part.Row(y)[x] = picture.Pixel(left + x, top + y);
    return part;
}

bool Contains(const Bitmap& screen, const Bitmap& picture, Point at) {
    if (at.x + picture.Width() > screen.Width() || at.y + picture.Height() > screen.Height())
        return false;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (screen.Pixel(at.x + x, at.y + y) != picture.Pixel(x, y)) return false;
    return true;
}

// Where picture stands on the screen, whole: the first place in reading order.
std::optional<Point> Find(const Bitmap& screen, const Bitmap& picture) {
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            if (screen.Pixel(x, y) == picture.Pixel(0, 0) && Contains(screen, picture, {x, y}))
                return Point{x, y};
    return std::nullopt;
}

bool OneColour(const Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != picture.Pixel(0, 0)) return false;
    return true;
}

// How many pixels from `from` on, one step (dx, dy) apart, are colour.
int ColourRun(const Bitmap& screen, Point from, int dx, int dy, uint32_t colour) {
    int count = 0;
    for (Point p = from; p.x >= 0 && p.y >= 0 && p.x < screen.Width() && p.y < screen.Height() &&
                         screen.Pixel(p.x, p.y) == colour;
         p.x += dx, p.y += dy)
        ++count;
    return count;
}

// Variables every run of the program gets: Qt's own texts in English, whatever the machine's
// language; settings of its own; and a session bus address that leads nowhere, or else libdbus
// would launch a bus that outlives the test.
Environment ProgramEnvironment(const std::string& workDir) {
    return {"LC_ALL=C.UTF-8", "XDG_CONFIG_HOME=" + workDir + "config",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + workDir + "no-bus"};
}

// What the program shows under X11 at start-up: the progress window, and the main window's
// background colour.
struct StartUp {
    Bitmap progress;
    uint32_t background = 0;
};

StartUp StartUpUnderX11(const std::string& workDir) {
    std::filesystem::create_directories(workDir);
    const Desktop desktop(workDir);
    const std::string runtime = workDir + "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    Environment env = ProgramEnvironment(workDir);
    env.insert(env.end(), desktop.Env().begin(), desktop.Env().end());
    env.insert(env.end(), {"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime});
    Process program({TESSAVIEW_PROGRAM}, env, workDir + "tessaview.log");
    const WindowId main = desktop.WaitForWindow("^Tessaview [0-9]");
    const WindowId box = desktop.WaitForWindow("^Жди\\.\\.\\.$");
    // Painted: the same picture twice running, and not one colour all over as a window is before
    // it is painted.
    StartUp seen;
    Bitmap last;
    const bool painted = Eventually([&] {
        const Bitmap now = desktop.Capture(box);
        const bool settled = Difference(now, last).empty() && !OneColour(now);
        last = now;
        return settled;
    });
    if (!painted) throw std::runtime_error("the progress window was not painted under X11");
    seen.progress = last;
    // The bottom corners of the main window's client area show its background.
    const bool erased = Eventually([&] {
        const Bitmap shown = desktop.Capture(main);
        const int bottom = shown.Height() - 1;
        seen.background = shown.Pixel(0, bottom);
        return seen.background != 0 && shown.Pixel(shown.Width() - 1, bottom) == seen.background;
    });
    if (!erased) throw std::runtime_error("the main window was not painted under X11");
    return seen;
}

class OnWayland : public testing::Test {
  protected:
    void SetUp() override { desktop_ = std::make_unique<WaylandDesktop>(work_.Dir() + "wayland/"); }

    void TearDown() override {
        // The program must still be running: it has not failed on the way.
        if (program_) {
            EXPECT_FALSE(program_->WaitFor(std::chrono::milliseconds(0)))
                << "the program ended early; see its log";
        }
        if (HasFailure()) {
            const std::string kept = Artefacts();
            if (!screen_.Empty()) WriteBmp(kept + "screen.bmp", screen_);
            for (const char* log :
                 {"wayland/weston.log", "wayland/screenshooter.log", "wayland/tessaview.log",
                  "x11/tessaview.log", "x11/xvfb.log", "x11/openbox.log"}) {
                std::error_code ignored;
                const std::string name = std::filesystem::path(log).parent_path().string() + "-" +
                                         std::filesystem::path(log).filename().string();
                std::filesystem::copy_file(work_.Dir() + log, kept + name,
                                           std::filesystem::copy_options::overwrite_existing,
                                           ignored);
            }
            std::printf("The screen and the logs are in %s\n", kept.c_str());
        }
        program_.reset();
        desktop_.reset();
    }

    void Start(const Args& args) {
        Environment env = ProgramEnvironment(work_.Dir() + "wayland/");
        env.insert(env.end(), desktop_->Env().begin(), desktop_->Env().end());
        env.push_back("QT_QPA_PLATFORM=wayland");
        program_ = std::make_unique<Process>(args, env, work_.Dir() + "wayland/tessaview.log");
    }

    // Takes the screen until condition holds of it, or the bound passes; whether it held.
    bool Until(const std::function<bool()>& condition) {
        return Eventually([&] {
            screen_ = desktop_->Screenshot();
            return condition();
        });
    }

    // The test's folder under the build tree's e2e artefacts, made if need be.
    std::string Artefacts() const {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string kept = std::string(TESSAVIEW_E2E_ARTEFACTS) + "/" + test->name() + "/";
        std::filesystem::create_directories(kept);
        return kept;
    }

    test::TempDir work_;
    std::unique_ptr<WaylandDesktop> desktop_;
    std::unique_ptr<Process> program_;
    Bitmap screen_;  // the screen as last taken
};

TEST_F(OnWayland, TheMapOfATileNamedOnTheCommandLineShowsAsUnderX11) {
    // Tiles 1 to 20, each a colour of its own: 10 columns (tiles 1 and 11 stand one row apart)
    // by 2 rows, and the ten black rows after them.
    const test::TempDir maps;
    const std::string map = maps.Dir() + "Town Map/";
    for (int n = 1; n <= 20; ++n) test::WriteTile(map, n, 3);
    const std::string tile = map + "t1007.bmp";
    const std::string exportedFile = work_.Dir() + "exported.bmp";
    const ToolResult run = RunTool({TESSAVIEW_EXPORT, tile, exportedFile});
    ASSERT_EQ(run.status, 0) << run.err;
    Bitmap exported;
    BmpReader().Load(exportedFile, exported);
    ASSERT_EQ(exported.Width(), 10 * 64);
    ASSERT_EQ(exported.Height(), (2 + 10) * 32);

    Start({TESSAVIEW_PROGRAM, tile});
    // The view shows the exported picture with its corner at (64, 32) of the client area, over
    // the background. Its first row of drawn tiles (cell 2 on) finds the client area's corner on
    // the screen, and the background to the left of the map and above it gives its extent.
    const Bitmap drawnRow = Crop(exported, 64, 0, exported.Width() - 64, 32);
    Bitmap shown, expected;
    std::string difference = "the map did not show";
    const auto showsTheMap = [&] {
        const std::optional<Point> row = Find(screen_, drawnRow);
        if (!row) return false;
        const Point corner{row->x - 64 - 64, row->y - 32};
        if (corner.x < 0 || corner.y < 0) {
            difference = "the map stands at the screen's edge";
            return false;
        }
        const uint32_t background = screen_.Pixel(corner.x, corner.y);
        const int width = ColourRun(screen_, corner, 1, 0, background);
        const int height = ColourRun(screen_, corner, 0, 1, background);
        if (width < 64 + exported.Width() || height < 32 + exported.Height()) {
            difference = "a client area of " + std::to_string(width) + "x" +
                         std::to_string(height) + " does not hold the map";
            return false;
        }
        expected.Reset(width, height, background);
        Canvas(expected).Draw(64, 32, exported);
        shown = Crop(screen_, corner.x, corner.y, width, height);
        difference = Difference(shown, expected);
        return difference.empty();
    };
    if (!Until(showsTheMap) && !shown.Empty()) {
        WriteBmp(Artefacts() + "shown.bmp", shown);
        WriteBmp(Artefacts() + "expected.bmp", expected);
    }
    EXPECT_EQ(difference, "");
}

// weston as a window on an X desktop, so that the keys pressed there reach the program.
class OnWaylandWithKeys : public OnWayland {
  protected:
    void SetUp() override {
        const std::string x11 = work_.Dir() + "x11/";
        std::filesystem::create_directories(x11);
        host_ = std::make_unique<Desktop>(x11);
        desktop_ = std::make_unique<WaylandDesktop>(work_.Dir() + "wayland/", *host_);
    }

    void TearDown() override {
        OnWayland::TearDown();
        host_.reset();
    }

    std::unique_ptr<Desktop> host_;
};

TEST_F(OnWaylandWithKeys, TheMapAtOneHalfShowsAsUnderX11) {
    const test::TempDir maps;
    const ZoomedMap map(maps.Dir() + "Town Map/", work_.Dir() + "exported.bmp");
    Start({TESSAVIEW_PROGRAM, map.Tile()});

    // At 1:1 the export's first two cells stand at (64, 32) of the client area, which finds its
    // corner on the screen; its top 32 rows and left 64 columns show the background, which gives
    // its size.
    const Bitmap cells = Crop(map.At(0), 0, 0, 128, 32);
    Point corner;
    std::optional<ExpectedView> view;
    uint32_t background = 0;
    Bitmap shown, expected;
    std::string difference = "the map did not show";
    const auto showsTheMap = [&] {
        shown = Crop(screen_, corner.x, corner.y, expected.Width(), expected.Height());
        difference = Difference(shown, expected);
        return difference.empty();
    };
    // What the screen showed last, kept for a look.
    const auto keep = [&] {
        if (shown.Empty()) return;
        WriteBmp(Artefacts() + "shown.bmp", shown);
        WriteBmp(Artefacts() + "expected.bmp", expected);
    };
    const bool opened = Until([&] {
        const std::optional<Point> at = Find(screen_, cells);
        if (!at || at->x < 64 || at->y < 32) return false;
        corner = {at->x - 64, at->y - 32};
        background = screen_.Pixel(corner.x, corner.y);
        view.emplace(map, ColourRun(screen_, corner, 1, 0, background),
                     ColourRun(screen_, corner, 0, 1, background));
        expected = view->Shown(background);
        return showsTheMap();
    });
    if (!opened) {
        keep();
        FAIL() << "at 1:1: " << difference;
    }

    // Ctrl+Minus: 1/2 about the client area's centre, as under X11.
    host_->Keys({"ctrl+minus"});
    view->ZoomAbout(-1, view->CentreX(), view->CentreY());
    expected = view->Shown(background);
    if (!Until(showsTheMap)) keep();
    EXPECT_EQ(difference, "") << "at 1/2";
}

TEST_F(OnWayland, TheProgressWindowShownAtStartUpStandsOverTheMainWindowCentredOnIt) {
    const StartUp x11 = StartUpUnderX11(work_.Dir() + "x11/");
    const Bitmap& box = x11.progress;

    Start({TESSAVIEW_PROGRAM});
    // The progress window as under X11, whole: nothing covers it.
    std::optional<Point> at;
    ASSERT_TRUE(Until([&] { return (at = Find(screen_, box)).has_value(); }))
        << "the progress window did not show as under X11";

    // Over the main window's client area, which shows its background all round it: the area's
    // edges are where the background ends, seen from beside the progress window.
    const uint32_t background = x11.background;
    const Point beside{at->x - 1, at->y};
    const Point after{at->x + box.Width(), at->y};
    ASSERT_EQ(screen_.Pixel(beside.x, beside.y), background)
        << "the progress window does not stand over the main window's client area";
    const int left = beside.x - ColourRun(screen_, beside, -1, 0, background) + 1;
    const int right = after.x + ColourRun(screen_, after, 1, 0, background) - 1;
    const int top = beside.y - ColourRun(screen_, beside, 0, -1, background) + 1;
    const int bottom = beside.y + ColourRun(screen_, beside, 0, 1, background) - 1;
    ASSERT_TRUE(top < at->y && at->y + box.Height() <= bottom)
        << "the progress window sticks out of the main window's client area";
    Bitmap expected(right - left + 1, bottom - top + 1, background);
    Canvas(expected).Draw(at->x - left, at->y - top, box);
    EXPECT_EQ(Difference(Crop(screen_, left, top, expected.Width(), expected.Height()), expected),
              "");

    // Centred on the main window, frame included: the frame ends where the desktop begins.
    const auto frameEdge = [&](Point from, int dx, int dy) {
        while (from.x + dx >= 0 && from.y + dy >= 0 && from.x + dx < screen_.Width() &&
               from.y + dy < screen_.Height() &&
               screen_.Pixel(from.x + dx, from.y + dy) != WaylandDesktop::kDesktopColour)
            from.x += dx, from.y += dy;
        return from;
    };
    const Point middle{at->x + box.Width() / 2, at->y + box.Height() / 2};
    const int frameLeft = frameEdge(middle, -1, 0).x;
    const int frameRight = frameEdge(middle, 1, 0).x;
    const int frameTop = frameEdge(middle, 0, -1).y;
    const int frameBottom = frameEdge(middle, 0, 1).y;
    // Twice the centres, so that halves count: half a pixel apart at most.
    EXPECT_LE(std::abs(2 * at->x + box.Width() - 1 - (frameLeft + frameRight)), 1)
        << "the frame spans " << frameLeft << " to " << frameRight << ", the progress window "
        << at->x << " to " << at->x + box.Width() - 1;
    EXPECT_LE(std::abs(2 * at->y + box.Height() - 1 - (frameTop + frameBottom)), 1)
        << "the frame spans " << frameTop << " to " << frameBottom << ", the progress window "
        << at->y << " to " << at->y + box.Height() - 1;
}

}  // namespace
}  // namespace tv::e2e
