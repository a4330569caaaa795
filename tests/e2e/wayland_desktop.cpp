#include "wayland_desktop.h"

#include <sys/stat.h>

#include <QImage>
#include <QLibraryInfo>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "desktop.h"

namespace tv::e2e {

namespace {

// The socket's name in the private runtime directory.
constexpr const char* kSocket = "tessaview";

void Require(bool present, const std::string& what, const char* package) {
    if (present) return;
    throw std::runtime_error("the Wayland end-to-end tests need " + what +
                             ", which is missing: scripts/setup.sh installs it (Debian package " +
                             package + ")");
}

// What the Wayland tests need beyond the X11 tests' tools: the compositor and its screenshot
// client, and Qt's Wayland platform.
void RequireTools() {
    for (const char* tool : {"weston", "weston-screenshooter"})
        Require(OnPath(tool), tool, "weston");
    const std::string plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    Require(std::filesystem::exists(plugins + "/platforms/libqwayland-generic.so"),
            "Qt's Wayland platform", "qt6-wayland");
}

// weston's settings: a desktop of one colour without a panel, that never locks or blanks (the
// screenshot client would wait for a blanked screen forever).
void WriteSettings(const std::string& path) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "0xff%06x", WaylandDesktop::kDesktopColour);
    std::ofstream(path) << "[core]\nidle-time=0\n\n[shell]\nbackground-color=" << colour
                        << "\npanel-position=none\nlocking=false\n";
}

Bitmap ReadPng(const std::string& path) {
    const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("cannot read the screenshot " + path);
    Bitmap pixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels.Row(y)[x] = row[x] & 0xFFFFFF;
    }
    return pixels;
}

}  // namespace

WaylandDesktop::WaylandDesktop(const std::string& workDir) : workDir_(workDir) {
    Start({"--backend=headless-backend.so", "--width=" + std::to_string(kWidth),
           "--height=" + std::to_string(kHeight)},
          {});
}

WaylandDesktop::WaylandDesktop(const std::string& workDir, const Desktop& host)
    : workDir_(workDir) {
    // Not --fullscreen: weston 10 then lays its desktop and its pointer out for a screen of its
    // default size, and leaves the rest of the X screen black.
    Start({"--backend=x11-backend.so", "--width=" + std::to_string(kNestedWidth),
           "--height=" + std::to_string(kNestedHeight)},
          host.Env());
    const ScreenRect window = host.Geometry(host.WaitForActiveWindow("^Weston Compositor"));
    host.MovePointer(window.x + window.width - 1, window.y + window.height - 1);
}

void WaylandDesktop::Start(const Args& backend, const Environment& env) {
    RequireTools();
    // Wayland sockets live in the runtime directory, which must be the user's alone.
    const std::string runtime = workDir_ + "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    env_ = {std::string("WAYLAND_DISPLAY=") + kSocket, "XDG_RUNTIME_DIR=" + runtime};
    const std::string settings = workDir_ + "weston.ini";
    WriteSettings(settings);
    Args args = {"weston",        "--use-pixman",         "--debug",
                 "--idle-time=0", "--config=" + settings, std::string("--socket=") + kSocket};
    args.insert(args.end(), backend.begin(), backend.end());
    Environment compositorEnv = env_;
    compositorEnv.insert(compositorEnv.end(), env.begin(), env.end());
    compositor_ = std::make_unique<Process>(args, compositorEnv, workDir_ + "weston.log");
    // weston listens once its socket is there.
    bool ended = false;
    const bool started = Eventually([&] {
        ended = compositor_->WaitFor(std::chrono::milliseconds(0)).has_value();
        return ended || std::filesystem::exists(runtime + "/" + kSocket);
    });
    if (!started || ended)
        throw std::runtime_error("weston did not start; see " + workDir_ + "weston.log");
}

Bitmap WaylandDesktop::Screenshot() {
    // weston-screenshooter writes its picture into the current directory, under a name of its
    // own: each shot gets a directory of its own.
    const std::string dir = workDir_ + "shot-" + std::to_string(++shots_) + "/";
    std::filesystem::create_directories(dir);
    const std::string log = workDir_ + "screenshooter.log";
    std::optional<int> status;
    {
        Process shooter({"env", "-C", dir, "weston-screenshooter"}, env_, log);
        status = shooter.WaitFor(kPatience);
    }
    if (status != 0) throw std::runtime_error("weston-screenshooter took no picture; see " + log);
    std::string picture;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".png") picture = entry.path().string();
    if (picture.empty()) throw std::runtime_error("weston-screenshooter wrote no picture");
    Bitmap screen = ReadPng(picture);
    std::filesystem::remove_all(dir);
    return screen;
}

}  // namespace tv::e2e
