// Where paths meet Qt's strings. A path is the system's bytes, which need not be UTF-8 (a folder
// unpacked from a Windows archive keeps its code page's bytes); it travels as std::string from
// the dialog or the command line to open(), and becomes a QString only to be shown.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "platform/shown_name.h"

namespace tv {

// A path typed or shown as text, as the bytes the system names it by.
inline std::string SystemPath(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// A name as the dialogs show it: as UTF-8 where it is UTF-8; otherwise read as cp1251, the code
// page of Russian Windows and so of the names its archives carry, and marked so: it is not taken
// for a name that is UTF-8, and two such names are told apart rather than both shown as
// replacement characters. Only the eye gets this text; the name is still used by its bytes.
QString MarkedName(std::string_view name);

// A path as the dialogs show it: each of its names as MarkedName shows it.
QString MarkedPath(std::string_view path);

}  // namespace tv
