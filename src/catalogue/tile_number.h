// The rule that reads a tile's number out of its file path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/tile_list.h"

namespace tv {

// The tile-number text of a path: the name after the last path separator, less everything up
// to and including its first digit, less everything from the first "." after that digit. A name
// without a digit gives an empty text; without a dot after the first digit, the text runs to the
// end.
std::string ExtractTileNumber(std::string_view path);

// The last character of ExtractTileNumber(path), or '\0' (equal to no digit) when that is empty.
char LastTileDigit(std::string_view path);

// StrToInt(ExtractTileNumber(path)): throws EConvertError when the text is not a number.
int32_t TileNumber(std::string_view path);

// Throws the EConvertError of a path whose tile-number text is not a number, naming the file.
[[noreturn]] void ThrowTileNumberError(std::string_view path);

// Each entry's tile number, converted once for a list that is read many times; an entry whose
// text does not convert has none, and the reader raises the error where it meets it.
using TileNumberList = std::vector<std::optional<int32_t>>;
TileNumberList ConvertTileNumbers(const TileList& files);

}  // namespace tv
