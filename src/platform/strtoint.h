// The runtime's string-to-integer conversion, which gives tile numbers their meaning.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

// Accepts leading blanks (spaces only), at most one sign, then either decimal digits whose
// value fits a signed 32-bit integer, or a hexadecimal number after "$", "x", "X", "0x" or "0X"
// with at most eight significant digits, read as a signed 32-bit pattern. Nothing may follow.
std::optional<int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt; throws EConvertError naming the text when it is not accepted.
int32_t StrToInt(std::string_view text);

}  // namespace tv
