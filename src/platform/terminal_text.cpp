#include "terminal_text.h"

#include <cstddef>
#include <cstdint>

namespace tv {

namespace {

// One character of UTF-8: the length of its sequence in bytes, and its code point.
struct Utf8Char {
    size_t length = 0;
    uint32_t codePoint = 0;
};

// What a lead byte says of its sequence: its length, its own bits of the code point, and the
// smallest code point of that length (anything less is an overlong form).
struct Utf8Lead {
    size_t length;
    uint32_t bits;
    uint32_t lowest;
};

Utf8Lead ReadLead(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};  // a continuation byte, or a lead no valid sequence starts with
}

// The valid UTF-8 sequence at text[at], or a length of 0 when the bytes there are not one (a
// stray continuation byte, a truncated or overlong sequence, a surrogate, a value above U+10FFFF).
Utf8Char DecodeUtf8(std::string_view text, size_t at) {
    const Utf8Lead lead = ReadLead(static_cast<unsigned char>(text[at]));
    if (lead.length == 0 || text.size() - at < lead.length) return {};
    uint32_t codePoint = lead.bits;
    for (size_t i = 1; i < lead.length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80) return {};
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < lead.lowest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {lead.length, codePoint};
}

void AppendOctal(std::string& out, unsigned char byte) {
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

void AppendAscii(std::string& out, char c) {
    // The controls written by a letter, and the backslash that starts every escape.
    constexpr std::string_view kNamed = "\a\b\t\n\v\f\r\\";
    constexpr std::string_view kLetters = "abtnvfr\\";
    const auto byte = static_cast<unsigned char>(c);
    if (const size_t named = kNamed.find(c); named != std::string_view::npos) {
        out += '\\';
        out += kLetters[named];
    } else if (byte < 0x20 || byte == 0x7F) {
        AppendOctal(out, byte);
    } else {
        out += c;
    }
}

bool IsC1(uint32_t codePoint) {
    return codePoint >= 0x80 && codePoint <= 0x9F;
}

}  // namespace

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (c.length == 1) {
            AppendAscii(out, text[at]);
        } else if (c.length == 0) {
            // A byte of another code page: only the C1 range is a control.
            const auto byte = static_cast<unsigned char>(text[at]);
            if (IsC1(byte)) {
                AppendOctal(out, byte);
            } else {
                out += text[at];
            }
        } else if (IsC1(c.codePoint)) {
            for (size_t i = 0; i < c.length; ++i)
                AppendOctal(out, static_cast<unsigned char>(text[at + i]));
        } else {
            out.append(text, at, c.length);
        }
        at += c.length == 0 ? 1 : c.length;
    }
    return out;
}

}  // namespace tv
