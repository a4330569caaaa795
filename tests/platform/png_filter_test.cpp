// The PNG row filters against a literal reading of the format's five filters and libpng's choice
// among them (the least sum of absolute values as signed bytes, the first of equals), on a real
// picture's rows and on a few made to favour each filter.
#include "platform/picture/png_filter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "support/real_picture.h"

namespace tv::png {
namespace {

using Bytes = std::vector<uint8_t>;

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

// The filter type byte and bytes libpng's heuristic gives the row.
Bytes LiteralChoice(const Bytes& up, const Bytes& row) {
    Bytes best;
    long bestCost = -1;
    for (int type = 0; type < 5; ++type) {
        const Bytes filtered = LiteralFilter(type, up, row);
        long cost = 0;
        for (const uint8_t byte : filtered) cost += std::abs(static_cast<int8_t>(byte));
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = filtered;
            best.insert(best.begin(), static_cast<uint8_t>(type));
        }
    }
    return best;
}

// rows as they are filtered one after another, the first under a row of zeros.
void ExpectLiteral(const std::vector<Bytes>& rows, std::set<int>* types = nullptr) {
    const size_t n = rows.front().size();
    Bytes all(n, 0);  // the row above the first
    for (const Bytes& row : rows) all.insert(all.end(), row.begin(), row.end());
    Bytes out(rows.size() * (n + 1));
    FilterRows(all.data(), all.data() + n, n, rows.size(), out.data());
    Bytes up(n, 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        const Bytes expected = LiteralChoice(up, rows[y]);
        const Bytes got(out.begin() + static_cast<long>(y * (n + 1)),
                        out.begin() + static_cast<long>((y + 1) * (n + 1)));
        EXPECT_EQ(got, expected) << "row " << y;
        if (types) types->insert(got[0]);
        up = rows[y];
    }
}

TEST(PngFilter, ChoosesAndAppliesTheFiltersAsLibpngDoes) {
    const Bitmap picture = test::RealPiece(0, 0, 301, 270);
    std::vector<Bytes> rows;
    for (int y = 0; y < picture.Height(); ++y) {
        Bytes row;
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t pixel = picture.Pixel(x, y);
            row.insert(row.end(), {static_cast<uint8_t>(pixel >> 16),
                                   static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
        }
        rows.push_back(row);
    }
    std::set<int> types;
    ExpectLiteral(rows, &types);
    EXPECT_GE(types.size(), 3u);
}

TEST(PngFilter, RowsMadeToFavourEachFilter) {
    const struct {
        const char* what;
        std::vector<Bytes> rows;
        int type;  // of the last row
    } cases[] = {
        {"zeros: None, the first of equals", {Bytes(12, 0)}, 0},
        {"one colour repeated: Sub", {{200, 100, 50, 200, 100, 50, 200, 100, 50, 200, 100, 50}}, 1},
        {"the row above again: Up",
         {{90, 7, 200, 13, 250, 1, 77, 140, 3, 66, 190, 20},
          {90, 7, 200, 13, 250, 1, 77, 140, 3, 66, 190, 20}},
         2},
        {"between its left and upper neighbours: Average",
         {{0, 0, 0, 200, 200, 200, 0, 0, 0, 200, 200, 200},
          {100, 100, 100, 150, 150, 150, 75, 75, 75, 137, 137, 137}},
         3},
        {"an edge that turns: Paeth",
         {{10, 10, 10, 240, 240, 240, 10, 10, 10, 10, 10, 10},
          {10, 10, 10, 240, 240, 240, 240, 240, 240, 240, 240, 240}},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLiteral(c.rows);
        const size_t n = c.rows.front().size();
        Bytes all(n, 0);
        for (const Bytes& row : c.rows) all.insert(all.end(), row.begin(), row.end());
        Bytes out(c.rows.size() * (n + 1));
        FilterRows(all.data(), all.data() + n, n, c.rows.size(), out.data());
        EXPECT_EQ(out[(c.rows.size() - 1) * (n + 1)], c.type);
    }
}

}  // namespace
}  // namespace tv::png
