// Names made safe to print on a terminal: a file name may hold any byte but "/" and NUL, and a
// terminal acts on the control characters among them (an escape sequence sets its title or clears
// the screen; a newline splits one entry over two lines).
#pragma once

#include <string>
#include <string_view>

namespace tv {

// text with every control character written out as `ls -b` writes it: \a \b \t \n \v \f \r by
// letter, the other C0 controls and DEL as three octal digits (\033), the backslash itself as \\.
// The C1 controls (U+0080 to U+009F), which some terminals act on too, are written as the octal
// of each of their bytes: both bytes of their UTF-8 form, or the one raw byte 0x80 to 0x9F that
// is not part of a valid UTF-8 sequence. Every other byte stays as it is: valid UTF-8 text, and
// the bytes of names in other code pages (cp1251 from Windows archives).
std::string TerminalText(std::string_view text);

}  // namespace tv
