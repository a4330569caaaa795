#include "command_line.h"

namespace command_line {

namespace {

// A name as a terminal may show it: control bytes (an escape sequence, a newline) become '?', as
// `ls` shows them.
std::string Shown(std::string_view name) {
    std::string shown(name);
    for (char& byte : shown)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) byte = '?';
    return shown;
}

}  // namespace

const std::string_view kUsage =
    "Usage: tessaview [TILE]\n"
    "\n"
    "Shows a directory of numbered BMP tiles (an Arcanum \"Town Map\") as one map, which\n"
    "can be scrolled and saved as one BMP file. Given TILE, one tile file of a map, it opens\n"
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

Arguments ReadArguments(const std::vector<std::string_view>& args) {
    Arguments read;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.starts_with('-')) {
            read.refusal = "Unknown option \"" + Shown(arg) + "\"";
            return read;
        } else if (read.tile) {
            read.refusal = "One TILE at most: \"" + Shown(arg) + "\" is one too many";
            return read;
        } else {
            read.tile = std::string(arg);
        }
    }
    return read;
}

}  // namespace command_line
