#include "on_desktop.h"
#include "support/picture_compare.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/picture/bmp_writer.h"

namespace tv::e2e {

using test::Difference;

namespace {

std::string Log(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void OnDesktop::SetUp() {
    desktop_ = std::make_unique<Desktop>(work_.Dir());
    // Qt's own texts in English, whatever the machine's language; a session's own
    // runtime directory, as a desktop session has; and a session bus address that leads nowhere,
    // or else libdbus would launch a bus for the display (dbus-launch --autolaunch), which would
    // outlive the test.
    const std::string runtime = work_.Dir() + "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    Environment env = desktop_->Env();
    env.insert(env.end(), {"QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8", "XDG_RUNTIME_DIR=" + runtime,
                           "XDG_CONFIG_HOME=" + work_.Dir() + "config",
                           "DBUS_SESSION_BUS_ADDRESS=unix:path=" + work_.Dir() + "no-bus"});
    env.insert(env.end(), programEnv_.begin(), programEnv_.end());
    program_ =
        std::make_unique<Process>(Args{TESSAVIEW_PROGRAM}, env, work_.Dir() + "tessaview.log");
    main_ = desktop_->WaitForWindow(kMainTitle);
    // Framed and placed: the window manager reports the frame after it has framed the window,
    // and the program places the window again then.
    Eventually([&] {
        const ScreenRect outer = Outer(main_);
        return outer.width == kOuterWidth && outer.height == kOuterHeight;
    });
    // Painted: the client area shows its background up to the menu bar. Its bottom-left pixel
    // gives the background colour, and the column above it where the menu bar ends.
    ASSERT_TRUE(Eventually([&] {
        const Bitmap shown = desktop_->Capture(main_);
        background_ = shown.Pixel(0, shown.Height() - 1);
        menuHeight_ = shown.Height();
        while (menuHeight_ > 0 && shown.Pixel(0, menuHeight_ - 1) == background_) --menuHeight_;
        return background_ != 0 && menuHeight_ > 0 && menuHeight_ < shown.Height() / 4;
    })) << "the main window was not painted";
}

void OnDesktop::TearDown() {
    if (program_ && !HasFailure()) {
        // Closed as a user closes it, it must end cleanly: in the sanitizer build a report ends
        // it with another status.
        desktop_->WaitForActiveWindow(kMainTitle);
        ChooseExit();
        const std::optional<int> status = program_->WaitFor(kPatience);
        EXPECT_EQ(status, 0) << Log(work_.Dir() + "tessaview.log");
    }
    if (HasFailure()) {
        // The screen as it was, and the logs of the desktop and the program, kept for a look.
        const std::string kept = Artefacts();
        if (desktop_) WriteBmp(kept + "screen.bmp", desktop_->Screenshot());
        for (const char* log : {"xvfb.log", "openbox.log", "tessaview.log"}) {
            std::error_code ignored;
            std::filesystem::copy_file(work_.Dir() + log, kept + log,
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        std::printf("The screen and the logs are in %s\n", kept.c_str());
    }
    program_.reset();
    desktop_.reset();
}

std::string OnDesktop::Artefacts() const {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string kept = std::string(TESSAVIEW_E2E_ARTEFACTS) + "/" + test->name() + "/";
    std::filesystem::create_directories(kept);
    return kept;
}

std::vector<int> OnDesktop::FrameExtents(WindowId window) const {
    std::vector<int> extents;
    for (const auto& value : desktop_->Property(window, "_NET_FRAME_EXTENTS"))
        extents.push_back(std::stoi(value, nullptr, 0));
    return extents;
}

ScreenRect OnDesktop::Outer(WindowId window) const {
    const ScreenRect inside = desktop_->Geometry(window);
    const std::vector<int> frame = FrameExtents(window);
    if (frame.size() != 4) return inside;
    return {inside.x - frame[0], inside.y - frame[2], inside.width + frame[0] + frame[1],
            inside.height + frame[2] + frame[3]};
}

void OnDesktop::OpenMap(const std::string& tile) {
    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->Keys({"ctrl+o"});
    EnterFileName(desktop_->WaitForActiveWindow("^Открыть$"), tile);
}

void OnDesktop::EnterFileName(WindowId dialog, const std::string& name) {
    // The name box has the keyboard as the dialog opens; whatever it held is replaced.
    desktop_->Keys({"ctrl+a"});
    desktop_->Type(name);
    desktop_->Keys({"Return"});
    if (!Eventually([&] { return !desktop_->Viewable(dialog); }))
        throw std::runtime_error("the file dialog took no name: " + name);
}

WindowId OnDesktop::OpenMenu(int index) {
    // The menu titles are the runs of columns with dark (text) pixels across the middle of the
    // menu bar, far apart.
    const Bitmap shown = desktop_->Capture(main_);
    std::vector<std::pair<int, int>> titles;
    int lastText = -100;
    for (int x = 0; x < shown.Width(); ++x) {
        bool text = false;
        for (int y = menuHeight_ / 4; y < menuHeight_ * 3 / 4 && !text; ++y) {
            const uint32_t p = shown.Pixel(x, y);
            text = ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 128;
        }
        if (!text) continue;
        if (x - lastText > 8) titles.push_back({x, x});
        titles.back().second = x;
        lastText = x;
    }
    if (static_cast<int>(titles.size()) <= index)
        throw std::runtime_error("the menu bar shows " + std::to_string(titles.size()) + " titles");
    const ScreenRect window = desktop_->Geometry(main_);
    const std::vector<WindowId> before = desktop_->WindowsOfClass(kClass);
    desktop_->Click(window.x + (titles[index].first + titles[index].second) / 2,
                    window.y + menuHeight_ / 2);
    // The menu drops down as a new window of the program's; its items share its height.
    WindowId menu = 0;
    const bool dropped = Eventually([&] {
        for (const WindowId window : desktop_->WindowsOfClass(kClass))
            if (std::find(before.begin(), before.end(), window) == before.end()) menu = window;
        return menu != 0;
    });
    if (!dropped) throw std::runtime_error("the menu did not drop down");
    return menu;
}

void OnDesktop::ChooseFromMenu(int index, int item, int items) {
    const ScreenRect list = desktop_->Geometry(OpenMenu(index));
    desktop_->Click(list.x + list.width / 2, list.y + list.height * (2 * item + 1) / (2 * items));
    desktop_->MovePointerAway();
}

void OnDesktop::ChooseExit() {
    OpenMenu(0);
    desktop_->MovePointerAway();
    desktop_->Keys({"Up", "Return"});
}

Bitmap OnDesktop::ClientArea() const {
    const Bitmap window = desktop_->Capture(main_);
    Bitmap client(window.Width(), window.Height() - menuHeight_);
    for (int y = 0; y < client.Height(); ++y)
        std::copy(window.Row(y + menuHeight_), window.Row(y + menuHeight_) + window.Width(),
                  client.Row(y));
    return client;
}

Bitmap OnDesktop::Erased() const {
    const ScreenRect window = desktop_->Geometry(main_);
    return Bitmap(window.width, window.height - menuHeight_, background_);
}

std::string OnDesktop::WaitForClientArea(const Bitmap& expected, const std::string& step) const {
    Bitmap shown;
    if (Eventually([&] { return Difference(shown = ClientArea(), expected).empty(); })) return "";
    const std::string kept = Artefacts();
    WriteBmp(kept + step + "-shown.bmp", shown);
    WriteBmp(kept + step + "-expected.bmp", expected);
    return Difference(shown, expected) + "; the pictures are in " + kept;
}

}  // namespace tv::e2e
