#include "command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/terminal_text.h"

namespace command_line {

namespace {

// Qt's own options, as the application object and its X11 platform take them out of the
// arguments, with one dash or two: those followed by a value, those that stand alone, and those
// that carry their value after "=".
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet",
    // the X11 platform's
    "display", "geometry", "title", "icon", "name", "visual"};
constexpr std::array<std::string_view, 5> kQtOptionsAlone = {"reverse", "widgetcount",
                                                             "testability",
                                                             // the X11 platform's
                                                             "nograb", "dograb"};
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

// How many arguments Qt's option arg spans, its value included; 0 when arg is not Qt's.
size_t QtOptionLength(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return 0;
    const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    if (std::ranges::find(kQtOptionsWithValue, name) != kQtOptionsWithValue.end()) return 2;
    if (std::ranges::find(kQtOptionsAlone, name) != kQtOptionsAlone.end()) return 1;
    for (const std::string_view prefix : kQtOptionsWithEquals)
        if (name.starts_with(prefix)) return 1;
    return 0;
}

}  // namespace

const std::string_view kUsage =
    "Usage: tessaview [TILE]\n"
    "\n"
    "Shows a directory of numbered BMP tiles (an Arcanum \"Town Map\") as one map, which\n"
    "can be scrolled and saved as one BMP or PNG file. Given TILE, one tile file of a map, it "
    "opens\n"
    "that map as it starts, as if TILE had been chosen in its open dialog.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "  --         end of options: TILE may start with a dash\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are taken as well.\n";

std::string VersionText() {
    return "tessaview " TESSAVIEW_VERSION "\n";
}

Request EarlyRequest(const std::vector<std::string_view>& args) {
    for (const std::string_view arg : args) {
        if (arg == "--") break;
        if (arg == "--help") return Request::kHelp;
        if (arg == "--version") return Request::kVersion;
    }
    return Request::kStart;
}

Arguments ReadArguments(const std::vector<std::string_view>& args, QtOptions qtOptions) {
    Arguments read;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Qt knows no "--": its options are its own wherever they stand.
        if (const size_t qt = QtOptionLength(arg); qtOptions == QtOptions::kStillThere && qt > 0) {
            i += qt - 1;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.starts_with('-')) {
            read.refusal = "Unknown option \"" + tv::TerminalText(arg) + "\"";
            return read;
        } else if (read.tile) {
            read.refusal = "One TILE at most: \"" + tv::TerminalText(arg) + "\" is one too many";
            return read;
        } else {
            read.tile = std::string(arg);
        }
    }
    return read;
}

}  // namespace command_line
