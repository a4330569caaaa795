#include "catalogue/grid_shape.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/tile_paths.h"

namespace tv {
namespace {

using test::TilePaths;

TEST(InferColCount, PairsTheFirstEntryNotEndingInZeroWithTheNextOfItsDigit) {
    const struct {
        TileList files;
        int32_t width;
    } cases[] = {
        {TilePaths({"3", "4", "5", "6", "7", "8", "13", "14"}), 10},
        {TilePaths({"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}), 10},
        {TilePaths({"7", "7"}), 0},          // the same number twice
        {TilePaths({"10", "20", "30"}), 0},  // every entry ends in 0
        {TilePaths({"1", "2", "3"}), 0},     // no later entry ends in 1
        {TilePaths({}), 0},                  // the first dialog cancelled
        {TilePaths({"21", "1"}), -20},
        {TilePaths({"-2147483647", "2147483647"}), 0},  // a width beyond 32 bits
        {TilePaths({"5", "x10", "x15"}), 16},           // 0x15 - 5: the digit is a character
    };
    for (const auto& c : cases) EXPECT_EQ(InferColCount(c.files), c.width) << c.files.size();
}

TEST(InferColCount, RaisesTheConversionErrorOfAPairedEntry) {
    EXPECT_THROW(InferColCount(TilePaths({"1", "2", "_1"})), EConvertError);
    // Names between the pair are not read.
    EXPECT_EQ(InferColCount(TilePaths({"1", "_2", "11"})), 10);
}

TEST(HeightRule, DividesTheLastNumberByTheWidth) {
    EXPECT_EQ(HeightRule(TilePaths({"1", "200"}), 10), 20);
    EXPECT_EQ(HeightRule(TilePaths({"1", "209"}), 10), 20);
    EXPECT_EQ(HeightRule(TilePaths({"1", "-19"}), 10), -1);  // truncated toward zero
    EXPECT_EQ(HeightRule(TilePaths({"1", "-2147483648"}), -1), INT32_MAX);
    EXPECT_EQ(HeightRule(TilePaths({}), 10), 0);
}

TEST(HeightRule, ConvertsBeforeDividing) {
    EXPECT_THROW(HeightRule(TilePaths({"1", "200"}), 0), EDivByZero);
    EXPECT_THROW(HeightRule(TilePaths({"1", "_2"}), 0), EConvertError);
}

}  // namespace
}  // namespace tv
