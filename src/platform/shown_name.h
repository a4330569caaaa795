// A file name as text to show, without Qt: a name is the system's bytes, which need not be UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// What follows a name shown read as cp1251.
inline constexpr std::string_view kCp1251Mark = " [cp1251]";

// name as UTF-8 text: itself where it is UTF-8; otherwise read as cp1251 (the code page of the
// names in Russian Windows archives) and marked " [cp1251]", as the dialogs show it.
std::string ShownName(std::string_view name);

}  // namespace tv
