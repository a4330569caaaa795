// tessaview-export: the tile catalogue and, later, the export, without a window.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "platform/errors.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: tessaview-export --info [--list] TILE\n"
    "\n"
    "Reads the directory of TILE (one tile file as it would be picked in the open dialog;\n"
    "it need not exist) as Tessaview does: lists its BMP files, orders them by tile number\n"
    "and works out the grid.\n"
    "\n"
    "  --info     print the number of tiles, the grid's columns and rows, and the size of\n"
    "             the picture that an export writes\n"
    "  --list     with --info, then print the ordered tile list, one path per line\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

struct Options {
    bool info = false;
    bool list = false;
    std::string tile;
};

class UsageError : public tv::Error {
  public:
    using Error::Error;
};

Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (const std::string_view arg : args) {
        if (arg == "--info") {
            options.info = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg.starts_with("--") || !options.tile.empty()) {
            throw UsageError("Unexpected argument \"" + std::string(arg) + "\"");
        } else {
            options.tile = arg;
        }
    }
    if (!options.info) throw UsageError("Nothing to do: give --info");
    if (options.tile.empty()) throw UsageError("No tile file given");
    return options;
}

// The tile files of TILE's directory in name order, found as the window finds them. Without a
// list to keep, a directory that cannot be opened or holds no tiles is an error here.
tv::TileList ScanTileDirectory(const std::string& tile) {
    // The open dialog always hands over an absolute path.
    const std::string path = std::filesystem::absolute(tile).lexically_normal().string();
    tv::TileScan scan = tv::ScanTiles(tv::DialogText(path));
    if (scan.openError != 0) throw tv::EDirOpenError(scan.directory, scan.openError);
    if (scan.files.empty()) throw tv::Error("No tile files (*.bmp) in \"" + scan.directory + "\"");
    return std::move(scan.files);
}

int RunInfo(const Options& options) {
    tv::TileList files = ScanTileDirectory(options.tile);
    tv::OrderTiles(files, [](int) {});
    const int32_t colCount = tv::InferColCount(files);
    const int32_t rowCount = tv::HeightRule(files, colCount);

    std::cout << "tiles: " << files.size() << '\n'
              << "columns: " << colCount << '\n'
              << "rows: " << rowCount << '\n'
              << "size: " << int64_t{colCount} * 64 << 'x' << (int64_t{rowCount} + 10) * 32 << '\n';
    if (options.list) {
        for (const std::string& file : files) std::cout << file << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "tessaview-export " TESSAVIEW_VERSION "\n";
        return 0;
    }
    try {
        return RunInfo(ParseOptions(args));
    } catch (const UsageError& error) {
        std::cerr << "tessaview-export: " << tv::ErrorBoxText(error.what()) << '\n' << kUsage;
        return 1;
    } catch (const std::exception& error) {
        std::cerr << tv::ErrorBoxText(error.what()) << '\n';
        return 1;
    }
}
