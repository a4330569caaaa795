#include "open_map.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "platform/errors.h"

namespace tv::cli {

namespace {

// TILE as the scan takes it: the directory part of the path is read, so a directory named
// without its trailing separator ("/maps/x") gets one, or its parent would be read instead.
std::string ChosenPath(const std::string& tile) {
    std::string path = Absolute(tile);
    struct stat status {};
    if (!path.ends_with('/') && stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        path += '/';
    return path;
}

}  // namespace

std::string Absolute(const std::string& path) {
    if (path.starts_with('/')) return path;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) throw Error("Cannot find the current directory. " + SystemReason(error.value()));
    return (current / path).string();
}

std::string MapDirectory(const std::string& tile) {
    const std::string path = ChosenPath(tile);
    return path.substr(0, path.rfind('/') + 1);
}

LoadedMap OpenMap(const std::string& tile) {
    TileScan scan = ScanTiles(DialogText(ChosenPath(tile)));
    if (scan.openError != 0) throw EDirOpenError(scan.directory, scan.openError);
    if (scan.files.empty()) {
        Error error("No tile files (*.bmp) in \"" + scan.directory + "\"");
        error.SetFile(scan.directory);
        throw error;
    }
    OrderTiles(scan.files, [](int) {});
    LoadedMap map;
    map.InferredColCount = InferColCount(scan.files);
    map.ColCount = map.InferredColCount;
    map.Files = NumberedTiles(std::move(scan.files));
    return map;
}

}  // namespace tv::cli
