// What `tessaview` is asked on its command line: the usage, the version, or a map to open as it
// starts. Qt takes its own options (-platform, -display, ...) first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

extern const std::string_view kUsage;
// "tessaview" and the version, as --version prints it.
std::string VersionText();

enum class Request { kStart, kHelp, kVersion };

// Whether the arguments ask for the usage or the version: these need no window and so no
// display, and are answered before the application object exists. "--" ends the options.
Request EarlyRequest(const std::vector<std::string_view>& args);

struct Arguments {
    std::optional<std::string> tile;  // the system's bytes, as given
    std::string refusal;              // why the arguments are refused; empty when they are not
};

// Whether Qt's own options are still among the arguments: before the application object takes
// them out, they are passed over with their values, so that a mistake is refused before Qt needs
// a display; after, whatever is left is the program's.
enum class QtOptions { kTakenOut, kStillThere };

// The arguments: at most one TILE. Any other option is refused, and so is a second name; after
// "--" a name may start with a dash. Names in a refusal are escaped for the terminal.
Arguments ReadArguments(const std::vector<std::string_view>& args,
                        QtOptions qtOptions = QtOptions::kTakenOut);

}  // namespace command_line
