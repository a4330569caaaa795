#include "system_path.h"

#include <QStringDecoder>
#include <string>

#include "platform/shown_name.h"

namespace tv {

QString MarkedName(std::string_view name) {
    // A byte-order mark at the start is a character of the name like any other.
    const std::string shown = ShownName(name);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    return utf8.decode(QByteArrayView(shown.data(), static_cast<qsizetype>(shown.size())));
}

QString MarkedPath(std::string_view path) {
    QString text;
    for (;;) {
        const size_t slash = path.find('/');
        text += MarkedName(path.substr(0, slash));
        if (slash == std::string_view::npos) return text;
        text += QLatin1Char('/');
        path.remove_prefix(slash + 1);
    }
}

}  // namespace tv
