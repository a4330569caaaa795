/*
 * Parses integer text in two forms: after blanks and a sign, a hexadecimal prefix sends the digits
 * to ParseHex, and anything else goes to ParseDecimal. Both reject empty digits and any character
 * outside their digit set, so trailing text fails. StrToInt turns a failed parse into an
 * exception.
 */
#include "strtoint.h"

#include "errors.h"

namespace tv {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of a hexadecimal prefix at the start of text, or 0 when there is none.
size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    return 0;
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int d = HexValue(c);
        if (d < 0) return std::nullopt;
        // Leading zeros keep value at 0, so "$00000000FF" still passes.
        value = value * 16 + static_cast<uint64_t>(d);
        if (value > UINT32_MAX) return std::nullopt;  // more than eight significant digits
    }
    return static_cast<uint32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // A minus allows one more than INT32_MAX: "-2147483648" reaches 2147483648, equal to the
    // limit, and negates to INT32_MIN.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign alone, or "0x" with no digits, leaves nothing to parse and fails.
    if (const size_t prefix = HexPrefixLength(text)) {
        const auto pattern = ParseHex(text.substr(prefix));
        if (!pattern) return std::nullopt;
        // The 32-bit pattern is the number; a minus negates it with 32-bit wrap-around.
        const uint32_t bits = negative ? 0u - *pattern : *pattern;
        // Example: "-$1" gives 0xFFFFFFFF, which is -1, and "$80000000" gives INT32_MIN.
        return static_cast<int32_t>(bits);
    }
    return ParseDecimal(text, negative);
}

int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError(text);
}

}  // namespace tv
