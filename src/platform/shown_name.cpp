/*
 * Turns a file name's bytes into UTF-8 text for display. ShownName first checks the whole name
 * with IsUtf8 and, if it passes, returns it unchanged. Otherwise every byte is read as one cp1251
 * character, mapped to a code point through the table or the fixed offset for letters, and written
 * out by PutUtf8, and kCp1251Mark is appended.
 */
#include "shown_name.h"

#include <array>
#include <cstdint>

namespace tv {

namespace {

// cp1251's bytes 0x80 to 0xBF; 0x98 has no character. 0xC0 to 0xFF are А to я in order.
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Writes one to three bytes, so it covers code points below 0x10000 only; every value passed here
// is at most 0xFFFD. Example: 0x0412 gives 0xC0|0x10 = 0xD0, then 0x80|0x12 = 0x92.
void PutUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Whether text is well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<uint8_t>(text[i]);
        int length = 0;
        char32_t c = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            c = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            c = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            c = byte & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = c << 6 | (next & 0x3F);
        }
        // Lead bytes C2 to DF already exclude overlong two-byte forms; longer ones are caught here
        // from the decoded value. Example: E0 80 80 decodes to 0, below 0x800, and ED A0 80
        // decodes to 0xD800, a surrogate.
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

}  // namespace

std::string ShownName(std::string_view name) {
    // An empty name passes the check and comes back empty, without the mark.
    if (IsUtf8(name)) return std::string(name);
    std::string text;
    for (const char byte : name) {
        const auto b = static_cast<uint8_t>(byte);
        if (b < 0x80)
            PutUtf8(text, b);
        else if (b < 0xC0)
            PutUtf8(text, kCp1251High[b - 0x80]);
        else
            PutUtf8(text, 0x0410 + (b - 0xC0));
    }
    return text + std::string(kCp1251Mark);
}

}  // namespace tv
