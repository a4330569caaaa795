/*
 * Builds the map's tile pyramid from the picture's rows as they arrive. AddRows copies each row
 * into level 0's strip and adds it into level 1's block sums. When a level's sums hold two rows,
 * EmitSums turns them into that level's next pixel row and passes them to the next coarser level,
 * so one picture row can cascade through every level. Once a level's strip holds 256 rows,
 * FlushStrip cuts it into tiles, hands those not all black to the sink and marks them in written.
 * Finish must follow the last AddRows to pad and flush what remains.
 */
#include "web_tiles.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "drawing/pyramid.h"

namespace tv {

// Level k is zoom top less k, so the number of levels passed before one fits in a tile is the top
// zoom; a picture of at most 256 x 256 gives 0.
int WebTopZoom(int64_t width, int64_t height) {
    int zoom = 0;
    while (true) {
        const LevelSize size = LevelSizeOf(width, height, zoom);
        if (size.width <= kWebTileSize && size.height <= kWebTileSize) return zoom;
        ++zoom;
    }
}

WebTiles::WebTiles(int64_t width, int64_t height, Sink sink)
    : top_(WebTopZoom(width, height)), sink_(std::move(sink)) {
    levels_.resize(static_cast<size_t>(top_) + 1);
    for (int k = 0; k <= top_; ++k) {
        Level& level = levels_[static_cast<size_t>(k)];
        const LevelSize size = LevelSizeOf(width, height, k);
        level.width = static_cast<int>(size.width);
        level.height = static_cast<int>(size.height);
        level.strip.Reset(level.width, kWebTileSize);
        // Level 0 needs no sums: it takes the picture's rows as they are.
        if (k > 0) level.sums.assign(static_cast<size_t>(level.width), {});
        const int zoom = top_ - k;
        // Columns and Rows read this level's width and height, so those must be set first, as
        // above.
        level.written.assign(static_cast<size_t>(Columns(zoom) * Rows(zoom)), '0');
    }
}

int64_t WebTiles::Columns(int zoom) const {
    const Level& level = levels_[static_cast<size_t>(top_ - zoom)];
    // Rounds up: a level 600 pixels wide has (600 + 255) / 256 = 3 columns, the last holding 88
    // pixels.
    return (level.width + kWebTileSize - 1) / kWebTileSize;
}

int64_t WebTiles::Rows(int zoom) const {
    const Level& level = levels_[static_cast<size_t>(top_ - zoom)];
    return (level.height + kWebTileSize - 1) / kWebTileSize;
}

bool WebTiles::Written(int zoom, int64_t x, int64_t y) const {
    if (zoom < 0 || zoom > top_ || x < 0 || y < 0 || x >= Columns(zoom) || y >= Rows(zoom))
        return false;
    return levels_[static_cast<size_t>(top_ - zoom)]
               .written[static_cast<size_t>(y * Columns(zoom) + x)] == '1';
}

void WebTiles::AddRows(const Bitmap& band) {
    Level& picture = levels_.front();
    if (band.Width() != picture.width || band.Height() > picture.height - rowsAdded_)
        throw std::invalid_argument("WebTiles::AddRows: the band does not fit the picture");
    for (int y = 0; y < band.Height(); ++y) {
        const uint32_t* row = band.Row(y);
        PutRow(0, row);
        if (top_ == 0) continue;
        Level& coarser = levels_[1];
        for (int x = 0; x < picture.width; ++x)
            coarser.sums[static_cast<size_t>(x >> 1)] += SumsOf(row[x]);
        if (++coarser.sumRows == 2) EmitSums(1);
    }
    rowsAdded_ += band.Height();
}

void WebTiles::PutRow(int level, const uint32_t* row) {
    Level& at = levels_[static_cast<size_t>(level)];
    std::memcpy(at.strip.Row(at.stripRows), row, static_cast<size_t>(at.width) * sizeof(uint32_t));
    ++at.rowsDone;
    if (++at.stripRows == kWebTileSize) FlushStrip(level);
}

void WebTiles::EmitSums(int level) {
    Level& at = levels_[static_cast<size_t>(level)];
    // The strip's next row takes the means straight, then the sums go on to the coarser level.
    uint32_t* row = at.strip.Row(at.stripRows);
    for (int x = 0; x < at.width; ++x) row[x] = BlockMean(at.sums[static_cast<size_t>(x)], level);
    if (level < top_) {
        Level& coarser = levels_[static_cast<size_t>(level) + 1];
        // Passing on the sums rather than the means keeps each coarser pixel the exact mean of the
        // picture's pixels under it.
        for (int x = 0; x < at.width; ++x)
            coarser.sums[static_cast<size_t>(x >> 1)] += at.sums[static_cast<size_t>(x)];
        ++coarser.sumRows;
    }
    std::fill(at.sums.begin(), at.sums.end(), ChannelSums{});
    at.sumRows = 0;
    ++at.rowsDone;
    if (++at.stripRows == kWebTileSize) FlushStrip(level);
    // Checked after this level's flush, so this zoom's row of tiles reaches the sink before any
    // coarser row it completes.
    if (level < top_ && levels_[static_cast<size_t>(level) + 1].sumRows == 2) EmitSums(level + 1);
}

void WebTiles::Finish() {
    for (int k = 0; k <= top_; ++k) {
        Level& at = levels_[static_cast<size_t>(k)];
        // Rows never added are black: their blocks' sums have nothing more to take.
        if (k == 0) {
            // Black pixels add zero to every sum, so each padding row only advances the row count
            // of level 1's sums.
            const std::vector<uint32_t> black(static_cast<size_t>(at.width), 0);
            while (at.rowsDone < at.height) {
                PutRow(0, black.data());
                if (top_ == 0) continue;
                Level& coarser = levels_[1];
                if (++coarser.sumRows == 2) EmitSums(1);
            }
        } else if (at.sumRows > 0) {
            EmitSums(k);
        }
        // A partial strip is flushed with black below its filled rows.
        if (at.stripRows > 0) FlushStrip(k);
    }
}

void WebTiles::FlushStrip(int level) {
    Level& at = levels_[static_cast<size_t>(level)];
    const int zoom = top_ - level;
    tiles_.resize(static_cast<size_t>(Columns(zoom)));
    size_t kept = 0;
    for (int64_t x = 0; x < Columns(zoom); ++x) {
        WebTile& tile = tiles_[kept];
        // The slots of tiles_ keep their bitmaps between flushes, so only a new slot is allocated.
        if (tile.pixels.Width() != kWebTileSize) tile.pixels.Reset(kWebTileSize, kWebTileSize);
        const int left = static_cast<int>(x * kWebTileSize);
        const int width = std::min(kWebTileSize, at.width - left);
        uint32_t any = 0;
        for (int y = 0; y < kWebTileSize; ++y) {
            uint32_t* out = tile.pixels.Row(y);
            if (y < at.stripRows) {
                const uint32_t* in = at.strip.Row(y) + left;
                // Black is 0, so an OR that stays zero over the covered pixels means the tile is
                // all black.
                for (int i = 0; i < width; ++i) any |= in[i];
                std::memcpy(out, in, static_cast<size_t>(width) * sizeof(uint32_t));
                std::fill(out + width, out + kWebTileSize, 0);
            } else {
                std::fill(out, out + kWebTileSize, 0);
            }
        }
        // Skipping leaves kept as it is, so the next column reuses this slot, and this tile's
        // written mark stays '0'.
        if (any == 0) continue;
        tile.zoom = zoom;
        tile.x = x;
        tile.y = at.stripY;
        at.written[static_cast<size_t>(at.stripY * Columns(zoom) + x)] = '1';
        ++kept;
    }
    // The span points into tiles_, which the next flush overwrites, so the sink must copy whatever
    // it keeps.
    if (kept > 0) sink_(std::span<const WebTile>(tiles_.data(), kept));
    ++at.stripY;
    at.stripRows = 0;
}

}  // namespace tv
