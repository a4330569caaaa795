#include "pyramid_build.h"

#include <algorithm>

#include "catalogue/grid_shape.h"
#include "drawing/export.h"
#include "platform/errors.h"

namespace tv {

namespace {

// Cell (1, 1) at the picture's top-left corner, as the export places it.
constexpr Placement kExportPlacement{-kCellWidth, -kCellHeight};

// A step is given at least this often, so that the counts follow a long row of cells.
constexpr int kTilesPerStep = 256;

}  // namespace

PyramidBuild::PyramidBuild(const NumberedTiles& tiles, int32_t colCount,
                           const PyramidLimits& limits)
    : tiles_(tiles),
      colCount_(colCount),
      rowCount_(HeightRule(tiles.Files(), colCount)),
      cells_(tiles, colCount, rowCount_) {
    int64_t width = 0;
    if (WalkedCells(colCount_, rowCount_) > 0) {
        width = int64_t{colCount_} * kCellWidth;
        bands_ = int64_t{rowCount_} + kExtraRows;
    }
    pyramid_ = std::make_shared<Pyramid>(width, bands_ * kCellHeight, limits);
    done_ = pyramid_->DeepestLevel() == 0;
    const int coarse = pyramid_->DeepestLevel() - kCellLevels;
    open_.resize(static_cast<size_t>(std::max(coarse, 0)));
}

bool PyramidBuild::Next(PyramidStep& step, const std::atomic<bool>& cancelled) {
    step.unread.clear();
    if (failure_) std::rethrow_exception(failure_);
    if (done_) return false;
    for (int tiles = 0;;) {
        if (cancelled.load(std::memory_order_relaxed)) return false;
        TileCell cell;
        bool more = false;
        try {
            more = cells_.Next(cell);
        } catch (const Error&) {
            // What the walk drew stays: the rows down to the end of its last row of cells.
            failure_ = std::current_exception();
            done_ = true;
            Finish((std::max<int64_t>(cells_.Reached(), 1) - 1) / colCount_ + 1);
            return Fill(step);
        }
        if (!more) {
            done_ = true;
            Finish(bands_);
            return Fill(step);
        }
        const int64_t band = (cell.cell - 1) / colCount_;
        const bool moved = band != band_;
        if (moved) MoveTo(band);
        if (cell.pixels) {
            AddCell(*cell.pixels, (cell.cell - 1) % colCount_);
            ++drawn_;
        } else {
            ++unread_;
            step.unread.push_back(CellCorner(kExportPlacement, colCount_, cell.cell));
        }
        percent_ = ExportProgress(static_cast<size_t>(cell.entry), tiles_.Size());
        if (moved || ++tiles == kTilesPerStep) return Fill(step);
    }
}

bool PyramidBuild::Fill(PyramidStep& step) const {
    step.builtRows = builtRows_;
    step.tilesDrawn = drawn_;
    step.tilesUnread = unread_;
    step.percent = percent_;
    return true;
}

void PyramidBuild::AddCell(const Bitmap& pixels, int64_t column) {
    const CellSums sums(pixels);
    Pyramid& pyramid = *pyramid_;
    for (int level = 1; level <= std::min(kCellLevels, pyramid.DeepestLevel()); ++level) {
        if (!pyramid.Has(level)) continue;
        LevelPicture& picture = pyramid.Level(level);
        const int64_t left = column * (kCellWidth >> level);
        const int64_t top = band_ * (kCellHeight >> level);
        for (int y = 0; y < kCellHeight >> level; ++y)
            sums.Means(level, y, picture.Row(static_cast<int>(top + y)) + left);
    }
    const ChannelSums total = sums.Total();
    // A black cell adds nothing: leaving it out keeps the coarser rows to the cells that count.
    if (!open_.empty() && !total.Zero()) bandSums_.push_back({column, total});
}

void PyramidBuild::MoveTo(int64_t band) {
    FoldBand();
    // A level's row holds 2^(level - 5) bands; the rows that band leaves behind are finished,
    // finer levels first, so that each adds into the next coarser one's row before it moves.
    for (int level = kCellLevels + 1; level <= pyramid_->DeepestLevel(); ++level) {
        OpenRow& open = Open(level);
        const int64_t row = band >> (level - kCellLevels);
        if (row == open.row) break;  // and so are the coarser levels' rows
        FinishRow(level);
        open.row = row;
    }
    band_ = band;
    builtRows_ = band * kCellHeight;
    for (int level = pyramid_->FirstLevel(); level <= pyramid_->DeepestLevel(); ++level)
        pyramid_->SetBuiltRows(level, static_cast<int>(builtRows_ >> level));
}

void PyramidBuild::Finish(int64_t bandsDone) {
    FoldBand();
    for (int level = kCellLevels + 1; level <= pyramid_->DeepestLevel(); ++level) FinishRow(level);
    builtRows_ = std::min(bandsDone, bands_) * kCellHeight;
    for (int level = pyramid_->FirstLevel(); level <= pyramid_->DeepestLevel(); ++level)
        pyramid_->SetBuiltRows(
            level, static_cast<int>(LevelSizeOf(pyramid_->MapWidth(), builtRows_, level).height));
}

void PyramidBuild::FoldBand() {
    if (bandSums_.empty()) return;
    MergeInto(Open(kCellLevels + 1).sums, bandSums_, 0, scratch_);
    bandSums_.clear();
}

void PyramidBuild::FinishRow(int level) {
    OpenRow& open = Open(level);
    if (open.sums.empty()) return;
    if (pyramid_->Has(level)) {
        uint32_t* row = pyramid_->Level(level).Row(static_cast<int>(open.row));
        for (const ColumnSums& block : open.sums) row[block.column] = BlockMean(block.sums, level);
    }
    if (level < pyramid_->DeepestLevel()) MergeInto(Open(level + 1).sums, open.sums, 1, scratch_);
    open.sums.clear();
}

}  // namespace tv
