#include "zoomed_map.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "process.h"
#include "support/backgrounds.h"
#include "support/block_means.h"

namespace tv::e2e {

namespace {

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;
// The export's black rows after the last row of cells.
constexpr int kExtraRows = 10;
// Down scrolls while the grid reaches below a line eight cells above the client area's bottom.
constexpr int kDownMargin = 8 * kCellHeight;

// Shapes with sharp edges beside fine stripes: a pixel's shift, or a block's mean taken a pixel
// off, changes what the view shows.
Bitmap SideBySide() {
    const Bitmap& left = test::Background("licorice-l");
    const Bitmap& right = test::Background("wood-l");
    Bitmap picture(ZoomedMap::kColCount * kCellWidth, ZoomedMap::kRowCount * kCellHeight);
    Canvas canvas(picture);
    canvas.Draw(0, 0, left);
    canvas.Draw(left.Width(), 0, right);
    return picture;
}

// length scaled to 2^zoom, rounded up below 1:1.
int64_t Scaled(int64_t length, int zoom) {
    if (zoom >= 0) return length << zoom;
    return (length + (int64_t{1} << -zoom) - 1) >> -zoom;
}

// Where the presses of Right (or Down) stop, 192 pixels each from 0, while the offset is still
// above threshold.
int64_t LastPress(int64_t threshold) {
    constexpr int64_t kStep = 192;
    return threshold >= 0 ? 0 : -((-threshold + kStep - 1) / kStep) * kStep;
}

// Below 1:1, where a picture length long stands on a client area size long along an axis when it
// fits: in the middle, whatever the offset.
std::optional<int64_t> Middle(int zoom, int64_t length, int size, int margin) {
    if (zoom >= 0 || length > size) return std::nullopt;
    return (size - length) / 2 - margin;
}

}  // namespace

ZoomedMap::ZoomedMap(const std::string& directory, const std::string& exportPath)
    : tile_(directory + "t10100.bmp") {
    std::filesystem::create_directories(directory);
    test::WriteRealMap(directory, SideBySide(), kColCount, kColCount * kRowCount,
                       {11, 21, 31, 41, 51});
    const ToolResult run = RunTool({TESSAVIEW_EXPORT, tile_, exportPath});
    if (run.status != 0) throw std::runtime_error("tessaview-export failed: " + run.err);
    Bitmap exported;
    BmpReader().Load(exportPath, exported);
    if (exported.Width() != kColCount * kCellWidth ||
        exported.Height() != (kRowCount + kExtraRows) * kCellHeight)
        throw std::runtime_error("the export is not the map's size");
    Bitmap half = test::BlockMeans(exported, 1);
    Bitmap quarter = test::BlockMeans(exported, 2);
    levels_.push_back(std::move(exported));
    levels_.push_back(std::move(half));
    levels_.push_back(std::move(quarter));
}

const Bitmap& ZoomedMap::At(int zoom) const {
    if (zoom > 0 || -zoom >= static_cast<int>(levels_.size()))
        throw std::invalid_argument("ZoomedMap has no picture at zoom " + std::to_string(zoom));
    return levels_[static_cast<size_t>(-zoom)];
}

ExpectedView::ExpectedView(const ZoomedMap& map, int width, int height)
    : map_(map), width_(width), height_(height) {}

std::string ExpectedView::ScaleText() const {
    char text[16];
    std::snprintf(text, sizeof text, "%g%%",
                  100.0 * (zoom_ >= 0 ? 1 << zoom_ : 1.0 / (1 << -zoom_)));
    return text;
}

std::optional<int64_t> ExpectedView::MiddleX() const {
    return Middle(zoom_, map_.At(std::min(zoom_, 0)).Width(), width_, kCellWidth);
}

std::optional<int64_t> ExpectedView::MiddleY() const {
    return Middle(zoom_, map_.At(std::min(zoom_, 0)).Height(), height_, kCellHeight);
}

void ExpectedView::ZoomAbout(int zoom, int x, int y) {
    const auto along = [&](int64_t shift, int margin, int point) {
        // The picture's pixel under the point at the scale before, and at the one after.
        const int64_t before = point - margin - shift;
        const int64_t after = zoom >= zoom_ ? before << (zoom - zoom_) : before >> (zoom_ - zoom);
        return point - margin - after;
    };
    const int64_t shiftX = along(MiddleX().value_or(shiftX_), kCellWidth, x);
    const int64_t shiftY = along(MiddleY().value_or(shiftY_), kCellHeight, y);
    zoom_ = zoom;
    shiftX_ = shiftX;
    shiftY_ = shiftY;
}

void ExpectedView::DragBy(int dx, int dy) {
    // The arrow keys' reach: Left and Up stop at 0, Right while the grid of cells (without the
    // export's black rows) reaches more than a cell past the right edge, Down while it reaches
    // below the line kDownMargin above the bottom.
    const int64_t gridWidth = Scaled(int64_t{ZoomedMap::kColCount} * kCellWidth, zoom_);
    const int64_t gridHeight = Scaled(int64_t{ZoomedMap::kRowCount} * kCellHeight, zoom_);
    const auto along = [](int64_t& shift, const std::optional<int64_t>& middle, int64_t delta,
                          int64_t lowest) {
        if (middle) return;
        shift = std::clamp(shift + delta, std::min(lowest, shift), std::max<int64_t>(0, shift));
    };
    along(shiftX_, MiddleX(), dx, LastPress(int64_t{width_} + kCellWidth - gridWidth));
    along(shiftY_, MiddleY(), dy, LastPress(int64_t{height_} - kDownMargin - gridHeight));
}

Bitmap ExpectedView::Shown(uint32_t background) const {
    Bitmap shown(width_, height_, background);
    Canvas(shown).Draw(kCellWidth + MiddleX().value_or(shiftX_),
                       kCellHeight + MiddleY().value_or(shiftY_), map_.At(zoom_));
    return shown;
}

}  // namespace tv::e2e
