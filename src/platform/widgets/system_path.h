// Where paths meet Qt's strings. A path is the system's bytes, which need not be UTF-8 (a folder
// unpacked from a Windows archive keeps its code page's bytes); it travels as std::string from
// the dialog or the command line to open(), and becomes a QString only to be shown.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace tv {

// A path typed or shown as text, as the bytes the system names it by.
inline std::string SystemPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// A path for the eye: bytes that are not UTF-8 show as replacement characters.
inline QString ShownPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace tv
