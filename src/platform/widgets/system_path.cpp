#include "system_path.h"

#include <QStringDecoder>
#include <array>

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

QChar Cp1251(unsigned char byte) {
    if (byte < 0x80) return QChar(static_cast<char16_t>(byte));
    if (byte < 0xC0) return QChar(kCp1251High[byte - 0x80]);
    return QChar(static_cast<char16_t>(0x0410 + (byte - 0xC0)));
}

}  // namespace

QString MarkedName(std::string_view name) {
    // A byte-order mark at the start is a character of the name like any other, and a name that
    // ends inside a character is not UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(name.size() + kCp1251Mark.size()));
    for (const char byte : name) text += Cp1251(static_cast<unsigned char>(byte));
    return text + QLatin1String(kCp1251Mark.data(), static_cast<qsizetype>(kCp1251Mark.size()));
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
