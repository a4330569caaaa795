#include "catalogue/ordering.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "catalogue/tile_number.h"
#include "platform/errors.h"
#include "support/literal_order.h"
#include "support/tile_paths.h"

namespace tv {
namespace {

using test::TilePaths;

struct Outcome {
    TileList files;
    std::vector<int> progress;
    std::optional<std::string> error;
    bool operator==(const Outcome&) const = default;
};

template <typename Order>
Outcome OrderWith(TileList files, Order order) {
    Outcome out;
    try {
        order(files, [&out](int percent) { out.progress.push_back(percent); });
    } catch (const EConvertError& error) {
        out.error = error.what();
    }
    out.files = std::move(files);
    return out;
}

TEST(OrderTiles, PutsTheWholeListInOrder) {
    const struct {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"3", "2", "1"}, {"1", "2", "3"}},            // a short list is ordered too
        {{"2", "1"}, {"1", "2"}},                      // so are the first two entries
        {{"2", "3", "1", "9"}, {"1", "2", "3", "9"}},  //
        {{"9", "8", "7", "1"}, {"1", "7", "8", "9"}},  // and the last entry
        {{"5", "4", "3", "2", "1"}, {"1", "2", "3", "4", "5"}},
        {{"4", "3", "2", "1", "0"}, {"0", "1", "2", "3", "4"}},
        {{"3", "03", "1", "2", "9"}, {"1", "2", "3", "03", "9"}},  // equal numbers keep their order
        {{"1", "9", "24", "2"}, {"1", "2", "9", "24"}},  // a stray high number ends up last
    };
    for (const auto& c : cases) {
        TileList files = TilePaths(c.in);
        OrderTiles(files, [](int) {});
        EXPECT_EQ(files, TilePaths(c.out)) << c.in.size() << " entries from " << c.in[0];
    }
}

TEST(OrderTiles, ReportsAValueAfterEachPass) {
    std::vector<int> values;
    TileList files = TilePaths(std::vector<std::string>(200, "1"));
    OrderTiles(files, [&values](int percent) { values.push_back(percent); });
    ASSERT_EQ(values.size(), 199u);  // a = 200 down to 2
    EXPECT_EQ(values.front(), 0);    // 200 / 2 = 100
    EXPECT_EQ(values[1], 0);         // 199 / 2 = 99.5, to even: 100
    EXPECT_EQ(values[2], 1);         // 198 / 2 = 99
    EXPECT_EQ(values.back(), 99);    // 2 / 2 = 1
}

TEST(OrderTiles, FailsOnANameThatDoesNotConvertWhereverItStands) {
    // The first pass has carried the largest number so far up to the name when it meets it;
    // nothing is reported. The name fails first, in the middle and last, and alone.
    const struct {
        std::vector<std::string> in, left;
    } cases[] = {
        {{"_x", "3", "1"}, {"_x", "3", "1"}},
        {{"5", "3", "_x", "1", "0"}, {"3", "5", "_x", "1", "0"}},
        {{"5", "3", "1", "_x"}, {"3", "1", "5", "_x"}},
        {{"_x"}, {"_x"}},
    };
    for (const auto& c : cases) {
        TileList files = TilePaths(c.in);
        std::vector<int> values;
        try {
            OrderTiles(files, [&values](int percent) { values.push_back(percent); });
            ADD_FAILURE() << "no error for " << c.in.size() << " entries from " << c.in[0];
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "'_x' is not a valid integer value");
            EXPECT_EQ(error.File(), TilePaths({"_x"}).front());  // so that the user can find it
        }
        EXPECT_EQ(files, TilePaths(c.left));
        EXPECT_TRUE(values.empty());
    }
}

TEST(OrderTiles, EqualsTheLiteralPassesOnRandomLists) {
    std::mt19937 random(20261215);
    const std::vector<std::string> broken = {"_x", "", "5 ", "$"};
    for (int round = 0; round < 4000; ++round) {
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        const int range =
            std::uniform_int_distribution<int>(1, 60)(random);  // small ranges repeat numbers
        const bool mayBreak = round % 4 == 0;
        std::vector<std::string> numbers;
        for (int i = 0; i < count; ++i) {
            if (mayBreak && std::uniform_int_distribution<int>(0, 30)(random) == 0) {
                numbers.push_back(broken[static_cast<size_t>(i) % broken.size()]);
            } else {
                const int n = std::uniform_int_distribution<int>(-5, range)(random);
                numbers.push_back(std::to_string(n) + (i % 3 == 0 ? "" : std::string(i % 3, 'a')));
            }
        }
        // Suffixes after the number make the names differ while the numbers tie: "7a" is not
        // a number, so keep the suffix out of the tile-number text with a dot.
        TileList files;
        for (const auto& n : numbers) {
            const size_t letters = n.find('a');
            files.push_back("/map/t1" + n.substr(0, letters) + "." +
                            (letters == std::string::npos ? "" : n.substr(letters)) + "bmp");
        }
        ASSERT_EQ(OrderWith(files, OrderTiles), OrderWith(files, test::LiteralOrder))
            << "round " << round;
    }
}

}  // namespace
}  // namespace tv
