// tessaview-export: the window's Open and Save As without a window. Exports maps to BMP files, or
// tells what Tessaview reads in a tile directory.
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/grid_shape.h"
#include "catalogue/numbered_tiles.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "drawing/export.h"
#include "platform/errors.h"
#include "platform/replacing_file.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: tessaview-export [--quiet] TILE OUT.bmp [TILE OUT.bmp ...]\n"
    "       tessaview-export --info [--list] TILE\n"
    "\n"
    "Reads the directory of TILE (one tile file as it would be picked in Tessaview's open\n"
    "dialog; it need not exist) as Tessaview does: lists its BMP files, orders them by tile\n"
    "number and works out the grid.\n"
    "\n"
    "With TILE OUT.bmp pairs, writes each map to its OUT.bmp as Tessaview's Save As does,\n"
    "the same bytes, and goes on after a map that fails. An OUT.bmp that fails keeps what\n"
    "it held. The exit status is 1 if any map failed.\n"
    "\n"
    "  --quiet    no progress on standard error (shown only when it is a terminal)\n"
    "  --info     print the number of tiles, the grid's columns and rows, and the size of\n"
    "             the picture that an export writes\n"
    "  --list     with --info, then print the ordered tile list, one path per line\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "  --         end of options: the names after it may start with a dash\n";

struct Options {
    bool version = false;
    bool quiet = false;
    bool info = false;
    bool list = false;
    std::vector<std::string> names;  // TILE, or TILE OUT pairs
};

class UsageError : public tv::Error {
  public:
    using Error::Error;
};

// Whether --help stands among the options: it answers whatever else they hold.
bool AsksForHelp(const std::vector<std::string_view>& args) {
    for (const std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == "--help") return true;
    }
    return false;
}

Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            options.names.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--info") {
            options.info = true;
        } else if (arg == "--list") {
            options.list = true;
        } else {
            throw UsageError("Unknown option \"" + std::string(arg) + "\"");
        }
    }
    if (options.version) return options;
    if (options.info) {
        if (options.names.size() != 1) throw UsageError("--info takes one tile file");
    } else {
        if (options.list) throw UsageError("--list goes with --info");
        if (options.names.empty()) throw UsageError("No tile file given");
        if (options.names.size() % 2 != 0)
            throw UsageError("No picture file given for \"" + options.names.back() + "\"");
    }
    return options;
}

// The open dialog always hands over an absolute path. Made absolute as the system would reach
// it: ".." after a symbolic link is the link target's parent, not the text before it.
std::string Absolute(const std::string& path) {
    return std::filesystem::absolute(path).string();
}

// A map as the window holds it after opening TILE: its directory's tile files in name order,
// then ordered and measured. Without a list to keep, a directory that cannot be opened or holds
// no tiles is an error here.
struct Map {
    tv::NumberedTiles tiles;
    int32_t colCount = 0;
};

Map OpenMap(const std::string& tile) {
    tv::TileScan scan = tv::ScanTiles(tv::DialogText(Absolute(tile)));
    if (scan.openError != 0) throw tv::EDirOpenError(scan.directory, scan.openError);
    if (scan.files.empty()) throw tv::Error("No tile files (*.bmp) in \"" + scan.directory + "\"");
    tv::OrderTiles(scan.files, [](int) {});
    const int32_t colCount = tv::InferColCount(scan.files);
    return {tv::NumberedTiles(std::move(scan.files)), colCount};
}

int RunInfo(const Options& options) {
    const Map map = OpenMap(options.names.front());
    const int32_t rowCount = tv::HeightRule(map.tiles.Files(), map.colCount);
    std::cout << "tiles: " << map.tiles.Size() << '\n'
              << "columns: " << map.colCount << '\n'
              << "rows: " << rowCount << '\n'
              << "size: " << int64_t{map.colCount} * 64 << 'x' << (int64_t{rowCount} + 10) * 32
              << '\n';
    if (options.list) {
        for (const std::string& file : map.tiles.Files()) std::cout << file << '\n';
    }
    return 0;
}

// One line on standard error that counts up while a map is written.
class ProgressLine {
  public:
    ProgressLine(bool shown, std::string name) : shown_(shown), name_(std::move(name)) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() {
        if (started_) std::cerr << '\n';
    }

    void Show(int percent) {
        if (!shown_ || percent == shown_percent_) return;
        shown_percent_ = percent;
        started_ = true;
        std::cerr << '\r' << name_ << ": " << percent << '%' << std::flush;
    }

  private:
    bool shown_;
    std::string name_;
    int shown_percent_ = -1;
    bool started_ = false;
};

void ExportMap(const std::string& tile, const std::string& out, bool showProgress) {
    const Map map = OpenMap(tile);
    int32_t rowCount = 0;
    tv::PanoramaExport exporter(map.tiles, map.colCount, rowCount, Absolute(out));
    ProgressLine line(showProgress, out);
    exporter.Run([&line](int percent) { line.Show(percent); });
}

int RunExport(const Options& options) {
    const bool showProgress = !options.quiet && isatty(STDERR_FILENO) == 1;
    int status = 0;
    for (size_t pair = 0; pair < options.names.size(); pair += 2) {
        try {
            ExportMap(options.names[pair], options.names[pair + 1], showProgress);
        } catch (const std::exception& error) {
            std::cerr << tv::ErrorBoxText(error.what()) << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails, as on a full disk, and is reported with the
    // temporary file removed, rather than ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C or a closing terminal during an export leaves no temporary file behind.
    tv::InstallSignalCleanup();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (AsksForHelp(args)) {
        std::cout << kUsage;
        return 0;
    }
    try {
        const Options options = ParseOptions(args);
        if (options.version) {
            std::cout << "tessaview-export " TESSAVIEW_VERSION "\n";
            return 0;
        }
        return options.info ? RunInfo(options) : RunExport(options);
    } catch (const UsageError& error) {
        std::cerr << "tessaview-export: " << tv::ErrorBoxText(error.what()) << '\n' << kUsage;
        return 1;
    } catch (const std::exception& error) {
        std::cerr << tv::ErrorBoxText(error.what()) << '\n';
        return 1;
    }
}
