// A small signature of a cell's four edges, as a walk shows the cell: what the width measure
// compares between neighbouring tiles, read from each tile file once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"

namespace tv {

// Samples along each edge, and values per edge: each sample's red, green and blue.
inline constexpr int kEdgeSamples = 16;
inline constexpr int kEdgeValues = kEdgeSamples * 3;

using EdgeValues = std::array<uint8_t, kEdgeValues>;

// Each edge is the outermost pixel row or column of the cell, 64 pixels along the top and the
// bottom and 32 along the sides, averaged in runs of 4 or 2 pixels into 16 samples. Averaging
// keeps the colour that continues across an edge and drops the grain of a texture, which would
// otherwise make every pair of tiles look alike.
struct EdgeSignature {
    EdgeValues top{};
    EdgeValues bottom{};
    EdgeValues left{};
    EdgeValues right{};
};

// The signature of the cell whose pixels are cell's from (x, y) on: a cell's 64 x 32 pixels,
// black beyond the bitmap, as a cell is painted black before its tile is drawn.
EdgeSignature CellEdges(const Bitmap& cell, int x = 0, int y = 0);

// Reads the edges of tiles: of each tile's picture only the four edges of its cell are decoded.
class EdgeReader {
  public:
    // The signature of the tile at path in its cell. Throws what BmpReader throws, naming the
    // tile's file.
    EdgeSignature Read(const std::string& path);

  private:
    BmpReader reader_;
    Bitmap part_;
    Bitmap edges_;  // the cell, black but for its edges
};

}  // namespace tv
