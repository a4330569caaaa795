// The BMP Suite's "bad" files: each ends in a clean error or a sane picture, never a crash or a
// read out of bounds (run the tests under AddressSanitizer to see the latter).
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/load_outcome.h"

namespace tv {
namespace {

TEST(BmpSuite, BadFilesGiveAnErrorOrASanePicture) {
    constexpr const char* kInvalid = "Bitmap image is not valid";
    const struct {
        const char* file;
        const char* outcome;
    } cases[] = {
        {"badbitcount.bmp", kInvalid},
        {"badbitssize.bmp", "127x64"},  // biSizeImage is not needed, so not checked
        {"baddens1.bmp", "127x64"},
        {"baddens2.bmp", "127x64"},
        {"badfilesize.bmp", "127x64"},  // bfSize likewise
        {"badheadersize.bmp", kInvalid},
        {"badpalettesize.bmp", kInvalid},
        {"badplanes.bmp", kInvalid},
        {"badrle.bmp", "127x64"},
        {"badrle4.bmp", "127x64"},
        {"badrle4bis.bmp", "127x64"},
        {"badrle4ter.bmp", "127x64"},
        {"badrlebis.bmp", "127x64"},
        {"badrleter.bmp", "127x64"},
        {"badwidth.bmp", kInvalid},
        {"pal8badindex.bmp", "127x64"},  // indexes past the table read black
        {"reallybig.bmp", kInvalid},
        {"rgb16-880.bmp", "127x64"},  // a zero blue mask reads as 0
        {"rletopdown.bmp", kInvalid},
        {"shortfile.bmp", "127x64"},  // the missing rows are black
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::LoadOutcome(std::string(TESSAVIEW_BMPSUITE "b/") + c.file), c.outcome)
            << c.file;
}

}  // namespace
}  // namespace tv
