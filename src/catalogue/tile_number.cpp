/*
 * Reads the tile-number text out of a path's file name and turns it into a number. Every public
 * function goes through TileNumberView, so each reads the same slice. TileNumber throws on text
 * that does not convert, while ConvertTileNumbers leaves such entries empty.
 */
#include "tile_number.h"

#include "platform/errors.h"
#include "platform/strtoint.h"

namespace tv {

namespace {

std::string_view TileNumberView(std::string_view path) {
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const size_t firstDigit = path.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos) return {};
    // For "/maps/t10500.bmp" the name is "t10500.bmp", the first digit is at index 1, the rest is
    // "0500.bmp", and the text is "0500".
    path.remove_prefix(firstDigit + 1);  // the first digit goes with the prefix
    return path.substr(0, path.find('.'));
}

}  // namespace

std::string ExtractTileNumber(std::string_view path) {
    return std::string(TileNumberView(path));
}

char LastTileDigit(std::string_view path) {
    const std::string_view text = TileNumberView(path);
    return text.empty() ? '\0' : text.back();
}

int32_t TileNumber(std::string_view path) {
    const auto number = TryStrToInt(TileNumberView(path));
    if (!number) ThrowTileNumberError(path);
    return *number;
}

void ThrowTileNumberError(std::string_view path) {
    EConvertError error(TileNumberView(path));
    error.SetFile(path);
    throw error;
}

TileNumberList ConvertTileNumbers(const TileList& files) {
    TileNumberList numbers;
    numbers.reserve(files.size());
    for (const std::string& file : files) numbers.push_back(TryStrToInt(TileNumberView(file)));
    return numbers;
}

}  // namespace tv
