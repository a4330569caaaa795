// A map for the end-to-end tests of the view at other scales, and what the view shows of it at
// each: the map is two real pictures side by side, too wide to fit the main window even at 1/4,
// and the view's picture at a scale is the exported picture box-filtered down to it, placed by
// offsets that a zoom about a point and a drag leave as the user sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace tv::e2e {

// The map: in "Town Map", 60 cells wide (tiles 11 to 51 ending in 1 missing, so that tiles 1
// and 61 give the width) and 40 rows high, cut from two backgrounds side by side; the picture
// tessaview-export writes of it, and that picture scaled down to 1/2 and 1/4.
class ZoomedMap {
  public:
    static constexpr int32_t kColCount = 60;
    static constexpr int32_t kRowCount = 40;

    // Writes the tiles into directory (which ends in a separator) and exports the map to
    // exportPath. Throws when the export fails.
    ZoomedMap(const std::string& directory, const std::string& exportPath);

    // One of its tiles, to open the map with.
    const std::string& Tile() const { return tile_; }
    // The exported picture at zoom (0, -1 or -2): each pixel the mean of the 2^-zoom square of
    // the export's pixels it covers, rounded half up.
    const Bitmap& At(int zoom) const;

  private:
    std::string tile_;
    std::vector<Bitmap> levels_;  // the export, then at 1/2 and 1/4
};

// What the view of a ZoomedMap shows on a client area width x height, restated from what the user
// sees: the scale 2^zoom, and the scaled picture's top-left corner at (64 + shiftX, 32 + shiftY)
// on the client area, offsets counted in screen pixels.
class ExpectedView {
  public:
    ExpectedView(const ZoomedMap& map, int width, int height);

    int Zoom() const { return zoom_; }
    // The scale as the caption shows it: "25%".
    std::string ScaleText() const;
    // The point a zoom from the keyboard or the menu is about: the client area's middle, the
    // lower right of the middle four pixels when its sides are even.
    int CentreX() const { return width_ / 2; }
    int CentreY() const { return height_ / 2; }

    // A zoom to zoom about the client area's point (x, y): the map's pixel under it, as the finer
    // of the two scales shows it, lies under it after the zoom too, in the coarser one's pixel
    // that covers it.
    void ZoomAbout(int zoom, int x, int y);
    // A drag by (dx, dy) screen pixels: the picture follows as at 1:1, as far as the arrow keys
    // reach at this scale; from outside that reach it moves only towards it.
    void DragBy(int dx, int dy);

    // The client area as the view shows it: background, the picture at the scale over it.
    Bitmap Shown(uint32_t background) const;

  private:
    // Below 1:1, the offset at which a picture no longer than the client area along an axis stands
    // in the middle along it, whatever the offset is; none when it is longer, or at 1:1 and above.
    std::optional<int64_t> MiddleX() const;
    std::optional<int64_t> MiddleY() const;

    const ZoomedMap& map_;
    int width_;
    int height_;
    int zoom_ = 0;
    int64_t shiftX_ = 0;
    int64_t shiftY_ = 0;
};

}  // namespace tv::e2e
