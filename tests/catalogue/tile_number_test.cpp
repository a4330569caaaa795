#include "catalogue/tile_number.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace tv {
namespace {

TEST(ExtractTileNumber, TakesTheNameAfterItsFirstDigitUpToTheNextDot) {
    const struct {
        const char* path;
        const char* text;
        char last;
    } cases[] = {
        {"/maps/Town Map/t142.bmp", "42", '2'},
        {"/maps/x250.bmp", "50", '0'},
        {"\"/maps/Town Map/307.BMP\"", "07", '7'},  // quoted dialog text: the quote follows the dot
        {"/maps/map2_17.bmp", "_17", '7'},
        {"/maps/a1b2.bmp", "b2", '2'},
        {"/maps/t5.bmp", "", '\0'},  // the only digit is dropped
        {"/maps/t1007.bmp", "007", '7'},
        {"/maps/m0x1F.bmp", "x1F", 'F'},
        {"/maps/v.1.2.bmp", "", '\0'},  // dots before the first digit vanish with it
        {"/map9/t.bmp", "", '\0'},      // digits of the directory do not count
        {"/maps/nodigit.bmp", "", '\0'},
        {"/maps/t123", "23", '3'},  // no dot: the text runs to the end
        {"t42.bmp", "2", '2'},      // no directory: the name is taken whole
        {"", "", '\0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractTileNumber(c.path), c.text) << c.path;
        EXPECT_EQ(LastTileDigit(c.path), c.last) << c.path;
    }
}

TEST(TileNumber, ConvertsTheTextOrNamesIt) {
    EXPECT_EQ(TileNumber("/m/t142.bmp"), 42);
    EXPECT_EQ(TileNumber("/m/t1007.bmp"), 7);
    EXPECT_EQ(TileNumber("/m/m0x1F.bmp"), 31);
    EXPECT_THROW(TileNumber("/m/t5.bmp"), EConvertError);
    try {
        TileNumber("/m/map2_17.bmp");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'_17' is not a valid integer value");
        EXPECT_EQ(error.File(), "/m/map2_17.bmp");
    }
}

}  // namespace
}  // namespace tv
