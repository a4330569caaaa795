#include "catalogue/grid_shape.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace tv {
namespace {

TileList Paths(std::initializer_list<const char*> numbers) {
    TileList files;
    for (const char* n : numbers) files.push_back(std::string("/map/t1") + n + ".bmp");
    return files;
}

TEST(InferColCount, PairsTheFirstEntryNotEndingInZeroWithTheNextOfItsDigit) {
    const struct {
        TileList files;
        int32_t width;
    } cases[] = {
        {Paths({"3", "4", "5", "6", "7", "8", "13", "14"}), 10},
        {Paths({"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"}), 10},
        {Paths({"7", "7"}), 0},          // the same number twice
        {Paths({"10", "20", "30"}), 0},  // every entry ends in 0
        {Paths({"1", "2", "3"}), 0},     // no later entry ends in 1
        {Paths({}), 0},                  // the first dialog cancelled
        {Paths({"21", "1"}), -20},
        {Paths({"-2147483647", "2147483647"}), 0},  // a width beyond 32 bits
        {Paths({"5", "x10", "x15"}), 16},           // 0x15 - 5: the digit is a character
    };
    for (const auto& c : cases) EXPECT_EQ(InferColCount(c.files), c.width) << c.files.size();
}

TEST(InferColCount, RaisesTheConversionErrorOfAPairedEntry) {
    EXPECT_THROW(InferColCount(Paths({"1", "2", "_1"})), EConvertError);
    EXPECT_EQ(InferColCount(Paths({"1", "_2", "11"})), 10);  // names between the pair are not read
}

TEST(HeightRule, DividesTheLastNumberByTheWidth) {
    EXPECT_EQ(HeightRule(Paths({"1", "200"}), 10), 20);
    EXPECT_EQ(HeightRule(Paths({"1", "209"}), 10), 20);
    EXPECT_EQ(HeightRule(Paths({"1", "-19"}), 10), -1);  // truncated toward zero
    EXPECT_EQ(HeightRule(Paths({"1", "-2147483648"}), -1), INT32_MAX);
    EXPECT_EQ(HeightRule(Paths({}), 10), 0);
}

TEST(HeightRule, ConvertsBeforeDividing) {
    EXPECT_THROW(HeightRule(Paths({"1", "200"}), 0), EDivByZero);
    EXPECT_THROW(HeightRule(Paths({"1", "_2"}), 0), EConvertError);
}

}  // namespace
}  // namespace tv
