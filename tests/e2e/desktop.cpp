#include "desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <regex.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "xwd.h"

namespace tv::e2e {

namespace {

// The tools and the Debian packages that scripts/setup.sh installs them from.
const std::pair<const char*, const char*> kTools[] = {
    {"Xvfb", "xvfb"},       {"openbox", "openbox"},    {"xdotool", "xdotool"},
    {"xprop", "x11-utils"}, {"xwininfo", "x11-utils"}, {"xwd", "x11-apps"},
};

void RequireTools() {
    for (const auto& [tool, package] : kTools) {
        if (OnPath(tool)) continue;
        std::string message = "the end-to-end tests need ";
        message += tool;
        message += ", which is missing: scripts/setup.sh installs it (Debian package ";
        message += package;
        throw std::runtime_error(message + ")");
    }
}

// ":display", as DISPLAY names it.
std::string DisplayName(int display) {
    std::string name = ":";
    name += std::to_string(display);
    return name;
}

// Starts Xvfb on display, which it writes into the descriptor it is given once it accepts
// connections; nothing when the display is taken (another server holds it, and Xvfb ends).
std::unique_ptr<Process> StartServer(const std::string& workDir, int display) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    std::unique_ptr<Process> server;
    try {
        server = std::make_unique<Process>(
            Args{"Xvfb", DisplayName(display), "-displayfd", "3", "-screen", "0",
                 std::to_string(Desktop::kWidth) + "x" + std::to_string(Desktop::kHeight) + "x24",
                 "-nolisten", "tcp"},
            Environment{}, workDir + "xvfb.log", ends[1]);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    std::string written;
    pollfd ready{ends[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (written.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;  // Xvfb has ended
        written.append(buffer, static_cast<size_t>(got));
    }
    close(ends[0]);
    if (written.find('\n') == std::string::npos) return nullptr;
    return server;
}

// The values after "NAME = " or "NAME: window id # ", as xprop -notype prints them.
std::vector<std::string> PropertyValues(const std::string& printed) {
    std::vector<std::string> values;
    size_t start = printed.find(" = ");
    if (start != std::string::npos) {
        start += 3;
    } else if ((start = printed.find("# ")) != std::string::npos) {
        start += 2;
    } else {
        return values;  // "NAME:  not found."
    }
    std::stringstream list(printed.substr(start));
    std::string value;
    while (std::getline(list, value, ',')) {
        value.erase(0, value.find_first_not_of(" \n"));
        value.erase(value.find_last_not_of(" \n") + 1);
        if (!value.empty()) values.push_back(value);
    }
    return values;
}

// An extended regular expression, as xdotool's searches take them.
class Pattern {
  public:
    explicit Pattern(const std::string& pattern) {
        if (regcomp(&compiled_, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0)
            throw std::invalid_argument("not a regular expression: " + pattern);
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    ~Pattern() { regfree(&compiled_); }

    bool Matches(const std::string& text) const {
        return regexec(&compiled_, text.c_str(), 0, nullptr, 0) == 0;
    }

  private:
    regex_t compiled_;
};

int Field(const std::string& printed, const std::string& label) {
    const size_t at = printed.find(label);
    if (at == std::string::npos) throw std::runtime_error("xwininfo printed no " + label);
    return std::stoi(printed.substr(at + label.size()));
}

// A log's text for a failure message: its last part, on one line.
std::string LogText(const std::string& path) {
    std::ifstream in(path);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (text.size() > 2000) text = "..." + text.substr(text.size() - 2000);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text.empty() ? "(empty)" : text;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

Desktop::Desktop(const std::string& workDir) {
    RequireTools();
    // On a loaded machine a window manager now and then fails on the way up: one more try, on
    // another display, before the test fails with what the logs say.
    std::string failure;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        failure = Start(workDir);
        if (failure.empty()) return;
        windowManager_.reset();
        server_.reset();
    }
    throw std::runtime_error(failure);
}

std::string Desktop::Start(const std::string& workDir) {
    // A display of its own, drawn at random from numbers that desktops and xvfb-run (from 99
    // up) seldom take: another server on the machine starting or stopping on the same number,
    // in another test run, could take the display away from under the test.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> numbers(200, 999);
    for (int attempt = 1; !server_; ++attempt) {
        if (attempt > 20) return "Xvfb found no free display: " + LogText(workDir + "xvfb.log");
        const int display = numbers(random);
        server_ = StartServer(workDir, display);
        env_ = {"DISPLAY=" + DisplayName(display)};
    }
    // The window manager's own settings, not a user's: the defaults Debian installs.
    for (const char* dir : {"config", "cache"}) std::filesystem::create_directories(workDir + dir);
    windowManager_ =
        std::make_unique<Process>(Args{"openbox", "--sm-disable"},
                                  Environment{env_[0], "XDG_CONFIG_HOME=" + workDir + "config",
                                              "XDG_CACHE_HOME=" + workDir + "cache"},
                                  workDir + "openbox.log");
    // A window manager that has taken over the screen names its check window on the root.
    std::optional<int> ended;
    const bool started = Eventually([&] {
        ended = windowManager_->WaitFor(std::chrono::milliseconds(0));
        return ended || !RootProperty("_NET_SUPPORTING_WM_CHECK").empty();
    });
    if (started && !ended) return {};
    const std::string how =
        ended ? "ended with status " + std::to_string(*ended) : "took over no screen";
    return "openbox on " + env_[0] + " " + how + "; its log: " + LogText(workDir + "openbox.log") +
           "; Xvfb's log: " + LogText(workDir + "xvfb.log");
}

std::string Desktop::Tool(const Args& args) const {
    const ToolResult result = RunTool(args, env_);
    if (result.status != 0)
        throw std::runtime_error(args.front() + " failed (" + std::to_string(result.status) +
                                 "): " + result.err);
    return result.out;
}

std::vector<WindowId> Desktop::Search(const std::string& what, const std::string& pattern) const {
    // xdotool finds nothing with status 1.
    const ToolResult found = RunTool({"xdotool", "search", "--onlyvisible", what, pattern}, env_);
    std::vector<WindowId> windows;
    std::stringstream ids(found.out);
    WindowId id = 0;
    while (ids >> id) windows.push_back(id);
    return windows;
}

std::vector<WindowId> Desktop::Windows(const std::string& titlePattern) const {
    return Search("--name", titlePattern);
}

std::vector<WindowId> Desktop::WindowsOfClass(const std::string& classPattern) const {
    return Search("--class", classPattern);
}

WindowId Desktop::WaitForWindow(const std::string& titlePattern) const {
    std::vector<WindowId> windows;
    if (!Eventually([&] { return !(windows = Windows(titlePattern)).empty(); }))
        throw std::runtime_error("no window titled /" + titlePattern + "/ appeared");
    return windows.front();
}

WindowId Desktop::WaitForActiveWindow(const std::string& titlePattern) const {
    const Pattern title(titlePattern);
    WindowId active = 0;
    std::string seen;
    const bool found = Eventually([&] {
        // The window may be gone by the time its title is asked for: ask again then.
        ToolResult result = RunTool({"xdotool", "getactivewindow"}, env_);
        if (result.status != 0) return false;
        active = std::stoul(result.out);
        result = RunTool({"xdotool", "getwindowname", std::to_string(active)}, env_);
        if (result.status != 0) return false;
        seen = result.out.substr(0, result.out.find('\n'));
        return title.Matches(seen);
    });
    if (!found)
        throw std::runtime_error("the active window is \"" + seen + "\", not one titled /" +
                                 titlePattern + "/");
    return active;
}

std::string Desktop::Title(WindowId window) const {
    std::string title = Tool({"xdotool", "getwindowname", std::to_string(window)});
    if (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
}

bool Desktop::Viewable(WindowId window) const {
    const ToolResult result = RunTool({"xwininfo", "-id", std::to_string(window)}, env_);
    return result.status == 0 && result.out.find("Map State: IsViewable") != std::string::npos;
}

ScreenRect Desktop::Geometry(WindowId window) const {
    const std::string info = Tool({"xwininfo", "-id", std::to_string(window)});
    return {Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"),
            Field(info, "Width:"), Field(info, "Height:")};
}

std::vector<std::string> Desktop::Property(WindowId window, const std::string& name) const {
    return PropertyValues(Tool({"xprop", "-notype", "-id", std::to_string(window), name}));
}

std::vector<std::string> Desktop::RootProperty(const std::string& name) const {
    return PropertyValues(Tool({"xprop", "-notype", "-root", name}));
}

std::vector<WindowId> Desktop::Stacking() const {
    std::vector<WindowId> windows;
    for (const auto& id : RootProperty("_NET_CLIENT_LIST_STACKING"))
        windows.push_back(std::stoul(id, nullptr, 0));
    return windows;
}

Bitmap Desktop::Capture(WindowId window) const {
    return Dump({"xwd", "-silent", "-id", std::to_string(window)});
}

Bitmap Desktop::Screenshot() const {
    return Dump({"xwd", "-silent", "-root"});
}

Bitmap Desktop::Dump(const Args& xwd) const {
    // xwd asks for the attributes of every window on the screen, and fails when one goes away
    // meanwhile (a menu, a dialog's frame): it then tries again.
    ToolResult result;
    for (int attempt = 0; attempt < 5; ++attempt)
        if ((result = RunTool(xwd, env_)).status == 0) return ReadXwd(result.out);
    throw std::runtime_error("xwd failed (" + std::to_string(result.status) + "): " + result.err);
}

// Keys follow one another at a typist's pace, milliseconds apart: Qt takes a key let go and
// pressed again within the same millisecond for a key held down and repeating. The pace waits
// for nothing in the program; the X server queues the keys until the program reads them.
constexpr const char* kKeyPaceMs = "20";

void Desktop::Keys(const std::vector<std::string>& keys) const {
    Args args = {"xdotool", "key", "--delay", kKeyPaceMs};
    args.insert(args.end(), keys.begin(), keys.end());
    Tool(args);
}

void Desktop::Type(const std::string& text) const {
    Tool({"xdotool", "type", "--delay", kKeyPaceMs, text});
}

void Desktop::Click(int x, int y) const {
    Args args = PointerTo(x, y);
    args.insert(args.end(), {"click", "1"});
    Tool(args);
}

// The X server delivers the events of one device in the order they were made, and each carries
// the buttons and keys held at the time: nothing here waits. A test waits for what the events do.
void Desktop::MovePointer(int x, int y) const {
    const Args args = PointerTo(x, y);
    if (args.size() > 1) Tool(args);
}

void Desktop::PressButton(int button) const {
    Tool({"xdotool", "mousedown", std::to_string(button)});
}

void Desktop::ReleaseButton(int button) const {
    Tool({"xdotool", "mouseup", std::to_string(button)});
}

void Desktop::ClickButton(int button, const std::string& holding) const {
    if (holding.empty()) {
        Tool({"xdotool", "click", std::to_string(button)});
        return;
    }
    Tool({"xdotool", "keydown", holding, "click", std::to_string(button), "keyup", holding});
}

void Desktop::Move(WindowId window, int x, int y) const {
    Tool({"xdotool", "windowmove", "--sync", std::to_string(window), std::to_string(x),
          std::to_string(y)});
}

void Desktop::Drag(int fromX, int fromY, int toX, int toY) const {
    Tool({"xdotool", "mousemove", "--sync", std::to_string(fromX), std::to_string(fromY),
          "mousedown", "1"});
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step)
        Tool({"xdotool", "mousemove", "--sync",
              std::to_string(fromX + (toX - fromX) * step / kSteps),
              std::to_string(fromY + (toY - fromY) * step / kSteps)});
    Tool({"xdotool", "mouseup", "1"});
}

void Desktop::MovePointerAway() const {
    const Args args = PointerTo(kWidth - 1, kHeight - 1);
    if (args.size() > 1) Tool(args);
}

Args Desktop::PointerTo(int x, int y) const {
    // "mousemove --sync" waits until the pointer has moved: 15 seconds, when it is there already.
    std::istringstream location(Tool({"xdotool", "getmouselocation", "--shell"}));
    int atX = -1, atY = -1;
    for (std::string line; std::getline(location, line);) {
        if (line.rfind("X=", 0) == 0) atX = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0) atY = std::stoi(line.substr(2));
    }
    if (atX == x && atY == y) return {"xdotool"};
    return {"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)};
}

}  // namespace tv::e2e
