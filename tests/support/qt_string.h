// Q(): the tests' paths and names, built as std::string, as the QString that Qt's side takes.
#pragma once

#include <QString>
#include <string>

namespace tv::test {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace tv::test
