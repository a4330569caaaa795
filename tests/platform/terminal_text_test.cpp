#include "platform/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

TEST(TerminalText, EscapesControlsAsLsDoesAndLeavesOtherBytes) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"/maps/Town Map/t1003.bmp", "/maps/Town Map/t1003.bmp"},  // blanks stay readable
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"\a\b\v\f", "\\a\\b\\v\\f"},
        {"\033]0;title\a", "\\033]0;title\\a"},  // sets a terminal's title
        {"\033[2J", "\\033[2J"},                 // clears the screen
        {std::string("\0\001\037", 3), "\\000\\001\\037"},
        {"del\177", "del\\177"},
        {"back\\slash", "back\\\\slash"},
        // C1 controls as UTF-8 (NEL, CSI, APC)...
        {"\xc2\x85\xc2\x9b\xc2\x9f", "\\302\\205\\302\\233\\302\\237"},
        // ... and as raw bytes that belong to no UTF-8 character.
        {"\x80z\x9b", "\\200z\\233"},
        // Continuation bytes 0x80 to 0x9F inside valid characters stay: Л, Ѐ, U+00A0, a map emoji.
        {"\xd0\x9b\xd0\x80\xc2\xa0\xf0\x9f\x97\xba", "\xd0\x9b\xd0\x80\xc2\xa0\xf0\x9f\x97\xba"},
        // cp1251 "Город" and "Ёё" from a Windows archive.
        {"\xc3\xee\xf0\xee\xe4\xa8\xb8", "\xc3\xee\xf0\xee\xe4\xa8\xb8"},
        // Forms that are not UTF-8 decode nothing: an overlong NEL, a surrogate, a cut sequence.
        {"\xe0\x82\x85", "\xe0\\202\\205"},
        {"\xc0\x85", "\xc0\\205"},
        {"\xed\xa0\x80", "\xed\xa0\\200"},
        {"\xf4\x90\x80\x80", "\xf4\\220\\200\\200"},  // above U+10FFFF
        {"end\xc2", "end\xc2"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace tv
