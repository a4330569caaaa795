// The PNG row filters against a literal reading of the format's five filters and libpng's choice
// among them (the least sum of absolute values as signed bytes, the first of equals), on a real
// picture's rows, on noise of every width up to a few vectors and of the extreme values, and on
// rows made to favour each filter.
#include "platform/picture/png_filter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "support/real_picture.h"

namespace tv::png {
namespace {

using Bytes = std::vector<uint8_t>;
using Pixels = std::vector<uint32_t>;

// A pixel row as the format's red, green and blue bytes.
Bytes Rgb(const Pixels& row) {
    Bytes bytes;
    for (const uint32_t pixel : row)
        bytes.insert(bytes.end(), {static_cast<uint8_t>(pixel >> 16),
                                   static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
    return bytes;
}

// One row filtered as the format defines each filter, byte by byte.
Bytes LiteralFilter(int type, const Bytes& up, const Bytes& row) {
    Bytes out(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
        const int a = i >= 3 ? row[i - 3] : 0, b = up[i], c = i >= 3 ? up[i - 3] : 0;
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        const int prediction[] = {0, a, b, (a + b) / 2, paeth};
        out[i] = static_cast<uint8_t>(row[i] - prediction[type]);
    }
    return out;
}

// The filter type libpng's heuristic gives the row.
int LiteralChoice(const Bytes& up, const Bytes& row) {
    int best = 0;
    long bestCost = -1;
    for (int type = 0; type < 5; ++type) {
        long cost = 0;
        for (const uint8_t byte : LiteralFilter(type, up, row))
            cost += std::abs(static_cast<int8_t>(byte));
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = type;
        }
    }
    return best;
}

// Pixels begin .. end - 1 of row filtered by type, as ApplyFilter writes them.
Bytes Applied(int type, const Pixels& up, const Pixels& row, size_t begin, size_t end) {
    Bytes out(3 * (end - begin));
    ApplyFilter(FilterType(type), up.data(), row.data(), begin, end, out.data());
    return out;
}

// rows as they are filtered one after another, the first under a row of black: the choice, each
// of the five filters on the whole row, and the chosen one in two pieces split at each place.
void ExpectLiteral(const std::vector<Pixels>& rows, std::set<int>* types = nullptr) {
    Pixels up(rows.front().size(), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        const Pixels& row = rows[y];
        const int type = ChooseFilter(up.data(), row.data(), row.size());
        EXPECT_EQ(type, LiteralChoice(Rgb(up), Rgb(row)));
        for (int each = 0; each < 5; ++each)
            EXPECT_EQ(Applied(each, up, row, 0, row.size()), LiteralFilter(each, Rgb(up), Rgb(row)))
                << "filter " << each;
        const Bytes whole = Applied(type, up, row, 0, row.size());
        for (size_t split = 1; split < std::min<size_t>(row.size(), 40); ++split) {
            Bytes pieces = Applied(type, up, row, 0, split);
            const Bytes rest = Applied(type, up, row, split, row.size());
            pieces.insert(pieces.end(), rest.begin(), rest.end());
            EXPECT_EQ(pieces, whole) << "split at " << split;
        }
        if (types) types->insert(type);
        up = row;
    }
}

// Rows of width pixels whose bytes are random, or random among values.
std::vector<Pixels> Noise(size_t width, size_t height, const Bytes& values = {}) {
    uint32_t state = static_cast<uint32_t>(width * 7919 + height);
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;  // a linear congruential generator
        return static_cast<uint8_t>(state >> 24);
    };
    std::vector<Pixels> rows(height, Pixels(width));
    for (Pixels& row : rows)
        for (uint32_t& pixel : row)
            for (int channel = 0; channel < 3; ++channel) {
                const uint8_t byte = values.empty() ? next() : values[next() % values.size()];
                pixel = pixel << 8 | byte;
            }
    return rows;
}

TEST(PngFilter, ChoosesAndAppliesTheFiltersAsLibpngDoes) {
    const Bitmap picture = test::RealPiece(0, 0, 301, 120);
    std::vector<Pixels> rows;
    for (int y = 0; y < picture.Height(); ++y)
        rows.emplace_back(picture.Row(y), picture.Row(y) + picture.Width());
    std::set<int> types;
    ExpectLiteral(rows, &types);
    EXPECT_GE(types.size(), 3u);
}

// Every width from 1 to past a few vectors of 4 pixels, so that each ends in every way; and the
// extreme values, where the Paeth filter's distances pass 255 and tie.
TEST(PngFilter, NoiseOfEveryWidth) {
    for (size_t width = 1; width <= 40; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        ExpectLiteral(Noise(width, 3));
        ExpectLiteral(Noise(width, 3, {0, 1, 127, 128, 129, 254, 255}));
    }
    ExpectLiteral(Noise(1000, 8, {0, 255}));
}

// Black under black is passed over: rows mostly black, with a few coloured bytes and stretches
// of a real picture that start and end anywhere.
TEST(PngFilter, BlackAndColourMixed) {
    for (size_t width : {5u, 17u, 300u, 5000u}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const Bytes sparse = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 37, 255};
        ExpectLiteral(Noise(width, 4, sparse));
        std::vector<Pixels> rows(4, Pixels(width, 0));
        const Bitmap real = test::RealPiece(3, 5, static_cast<int>(width), 2);
        for (size_t x = width / 3; x < width / 3 + width / 5 + 1 && x < width; ++x) {
            rows[1][x] = real.Pixel(static_cast<int>(x), 0);
            rows[2][x] = real.Pixel(static_cast<int>(x), 1);
        }
        rows[3][width - 1] = 0x010203;
        ExpectLiteral(rows);
    }
}

TEST(PngFilter, RowsMadeToFavourEachFilter) {
    const auto row = [](std::initializer_list<uint32_t> pixels) { return Pixels(pixels); };
    const struct {
        const char* what;
        std::vector<Pixels> rows;
        int type;  // of the last row
    } cases[] = {
        {"black: None, the first of equals", {Pixels(4, 0)}, 0},
        {"one colour repeated: Sub", {Pixels(4, 0xC86432)}, 1},
        {"the row above again: Up",
         {row({0x5A07C8, 0x0DFA01, 0x4D8C03, 0x42BE14}),
          row({0x5A07C8, 0x0DFA01, 0x4D8C03, 0x42BE14})},
         2},
        {"between its left and upper neighbours: Average",
         {row({0x000000, 0xC8C8C8, 0x000000, 0xC8C8C8}),
          row({0x646464, 0x969696, 0x4B4B4B, 0x898989})},
         3},
        {"an edge that turns: Paeth",
         {row({0x0A0A0A, 0xF0F0F0, 0x0A0A0A, 0x0A0A0A}),
          row({0x0A0A0A, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0})},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLiteral(c.rows);
        const Pixels& last = c.rows.back();
        const Pixels up = c.rows.size() > 1 ? c.rows[c.rows.size() - 2] : Pixels(last.size(), 0);
        EXPECT_EQ(ChooseFilter(up.data(), last.data(), last.size()), c.type);
    }
}

}  // namespace
}  // namespace tv::png
