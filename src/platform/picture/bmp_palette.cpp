#include "bmp_palette.h"

#include "bmp_byte_reader.h"

namespace tv {

void ReadBmpPalette(std::span<const uint8_t> file, const BmpLayout& layout, BmpPalette& palette) {
    palette.fill(0);
    BmpByteReader in(file.subspan(layout.tableOffset));
    for (size_t i = 0; i < layout.tableEntries; ++i) {
        // RGBQUAD / RGBTRIPLE: blue, green, red (and a reserved byte).
        const uint32_t blue = in.U8();
        const uint32_t green = in.U8();
        const uint32_t red = in.U8();
        in.Skip(layout.tableEntrySize - 3);
        palette[i] = red << 16 | green << 8 | blue;
    }
}

}  // namespace tv
