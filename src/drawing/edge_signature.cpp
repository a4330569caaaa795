/*
 * Computes a cell's edge signature. Samples averages a line of pixels into 16 red, green and blue
 * samples, and CellEdges takes it along the four outermost lines of a 64 x 32 cell. EdgeReader
 * decodes only those four lines of a tile file into a cell bitmap reused between tiles, signs it,
 * and adds the path to any Error.
 */
#include "edge_signature.h"

#include "drawing/grid_walk.h"
#include "platform/errors.h"

namespace tv {

namespace {

// The 16 samples along a line of picture: from (x, y), count pixels one step (dx, dy) apart, each
// sample the mean of count / 16 of them, black beyond the picture.
EdgeValues Samples(const Bitmap& picture, int x, int y, int dx, int dy, int count) {
    // 64 / 16 gives runs of 4 along the top and bottom, 32 / 16 runs of 2 along the sides.
    const int run = count / kEdgeSamples;
    EdgeValues values{};
    for (size_t sample = 0; sample < kEdgeSamples; ++sample) {
        unsigned red = 0, green = 0, blue = 0;
        for (int i = 0; i < run; ++i) {
            const uint32_t pixel = x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()
                                       ? picture.Pixel(x, y)
                                       : 0;
            red += (pixel >> 16) & 0xFF;
            green += (pixel >> 8) & 0xFF;
            blue += pixel & 0xFF;
            x += dx;
            y += dy;
        }
        // Adding half rounds to nearest: reds 10, 11, 11, 11 over a run of 4 give (43 + 2) / 4 =
        // 11.
        const unsigned half = static_cast<unsigned>(run) / 2;
        values[sample * 3] = static_cast<uint8_t>((red + half) / static_cast<unsigned>(run));
        values[sample * 3 + 1] = static_cast<uint8_t>((green + half) / static_cast<unsigned>(run));
        values[sample * 3 + 2] = static_cast<uint8_t>((blue + half) / static_cast<unsigned>(run));
    }
    return values;
}

}  // namespace

EdgeSignature CellEdges(const Bitmap& picture, int x, int y) {
    // The last column and row inside the cell: a cell at x = 0 has right = 63.
    const int right = x + kCellWidth - 1, bottom = y + kCellHeight - 1;
    return {Samples(picture, x, y, 1, 0, kCellWidth), Samples(picture, x, bottom, 1, 0, kCellWidth),
            Samples(picture, x, y, 0, 1, kCellHeight),
            Samples(picture, right, y, 0, 1, kCellHeight)};
}

EdgeSignature EdgeReader::Read(const std::string& path) {
    try {
        BmpPicture picture = reader_.Open(path);
        // A picture smaller than its cell decodes less than each line asks, so the cell is reset
        // for each tile rather than keeping the last tile's pixels.
        edges_.Reset(kCellWidth, kCellHeight);
        // Each rect ends before its right and bottom: the bottom line is row 31 only.
        const BmpRect lines[] = {{0, 0, kCellWidth, 1},
                                 {0, kCellHeight - 1, kCellWidth, kCellHeight},
                                 {0, 0, 1, kCellHeight},
                                 {kCellWidth - 1, 0, kCellWidth, kCellHeight}};
        for (const BmpRect& line : lines) {
            // The part read is in the picture's coordinates, while part_ holds it from its own (0,
            // 0).
            const BmpRect read = picture.Decode(line, part_);
            for (int row = read.top; row < read.bottom; ++row)
                for (int col = read.left; col < read.right; ++col)
                    edges_.Row(row)[col] = part_.Pixel(col - read.left, row - read.top);
        }
        return CellEdges(edges_);
    } catch (Error& error) {
        // The error then names the tile, and the bare throw keeps its type.
        error.SetFile(path);
        throw;
    }
}

}  // namespace tv
