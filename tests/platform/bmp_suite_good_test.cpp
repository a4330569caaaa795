// The BMP Suite's "good" files: each decodes exactly (RGB) to its reference picture, a PNG that
// Qt reads for us.
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/picture/bmp_reader.h"

namespace tv {
namespace {

// One row of expected.tsv: the BMP to decode and its reference PNG, both as paths relative to the
// suite directory.
struct Expected {
    std::string file;
    std::string reference;
};

// expected.tsv: a heading line, then "file<TAB>reference" per line.
std::vector<Expected> ReadExpected() {
    std::ifstream table(TESSAVIEW_BMPSUITE "expected.tsv");
    std::vector<Expected> rows;
    std::string line;
    // The first getline discards the heading line. A line with no tab is skipped, and a table that
    // cannot be opened gives no rows at all.
    std::getline(table, line);
    while (std::getline(table, line))
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
    return rows;
}

// Lets GoogleTest name a failing parameter by its BMP path instead of dumping the struct's bytes.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.file;
}

class BmpSuiteGood : public testing::TestWithParam<Expected> {};

TEST_P(BmpSuiteGood, DecodesToTheReference) {
    const std::string dir = TESSAVIEW_BMPSUITE;
    const QImage reference = QImage(QString::fromStdString(dir + GetParam().reference))
                                 .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    BmpReader reader;
    Bitmap bitmap;
    reader.Load(dir + GetParam().file, bitmap);
    ASSERT_EQ(bitmap.Width(), reference.width());
    ASSERT_EQ(bitmap.Height(), reference.height());
    int wrong = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Masking off the top byte compares only red, green and blue.
            const uint32_t expected = reference.pixel(x, y) & 0xFFFFFF;
            if (bitmap.Pixel(x, y) == expected) continue;
            // Only the first mismatch is reported in detail; the count at the end shows how many
            // there were.
            if (wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << "): " << std::hex
                              << bitmap.Pixel(x, y) << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

std::string NameOf(const testing::TestParamInfo<Expected>& info) {
    // Parameter names may only hold letters, digits and underscores, so "g/rgb16-565.bmp" loses
    // its folder and extension and becomes "rgb16_565". With no '/', npos + 1 wraps to 0 and the
    // whole name is kept.
    std::string name = info.param.file.substr(info.param.file.find('/') + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(, BmpSuiteGood, testing::ValuesIn(ReadExpected()), NameOf);

}  // namespace
}  // namespace tv
