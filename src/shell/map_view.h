// The main window's view of the map at any scale: the scale itself, the tiles already decoded
// for the 1:1 walk, and the pyramid of scaled-down pictures, built in the background for each
// map and width, that the view below 1:1 and the overview draw from.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/pyramid_build.h"
#include "drawing/scaled_view.h"
#include "drawing/tile_cache.h"
#include "drawing/view_moves.h"
#include "map_state.h"
#include "platform/bitmap.h"
#include "platform/file_watch.h"
#include "platform/widgets/worker.h"

namespace tv {
class Surface;
}

class MapView : public QObject {
    Q_OBJECT

  public:
    explicit MapView(tv::Surface& surface, QObject* parent = nullptr);

    // The scale: the picture at 2^Zoom() of its size, from tv::kMinZoom to tv::kMaxZoom.
    int Zoom() const { return zoom_; }
    // The zooms the loaded map can be shown at: 1:1 and above always, below 1:1 down to the
    // coarsest level of its pyramid and no further in than the finest level it keeps.
    bool CanZoom(int zoom) const;
    // The next zoom in (step 1) or out (step -1) that CanZoom allows, or Zoom() when none.
    int NextZoom(int step) const;
    // Zooms to zoom about the surface's point (x, y): the map's point there stays there.
    // state's offsets are moved to match.
    void ZoomTo(int zoom, int x, int y, MapState& state);
    // The scale as the caption shows it: "25%" for 1/4.
    QString ScaleText() const;

    // Builds the pyramid of state's map at its width anew, cancelling the build under way;
    // state.Levels is the new pyramid, or none when memory cannot hold it. Back at 1:1 when
    // the new map cannot be shown at the scale.
    void Rebuild(MapState& state);
    // Whether a tile's file has changed (or gone, or come back) since the pyramid's build
    // started: its device, inode, size and times.
    bool TilesChanged(const MapState& state) const;
    // Stops the build under way.
    void Cancel();

    // The grid as shown at the scale, the arrow keys' reach in it, and the offsets at which it
    // is drawn (below 1:1 a picture smaller than the surface is centred).
    tv::GridSpan Grid(const MapState& state) const;
    tv::ShiftRange Reach(const MapState& state) const;
    tv::ViewOffsets Settled(const MapState& state) const;
    // The part of the export's picture the surface shows.
    tv::MapArea Shown(const MapState& state) const;
    // The offsets at which the surface's centre shows the export's pixel (x, y) at the scale.
    tv::ViewOffsets CentredOn(int64_t x, int64_t y) const;

    // Draws the map at state's offsets onto the surface's pixels: the 1:1 walk, the walk
    // enlarged, or the pyramid's picture. Throws the walk's errors, with what was painted before
    // them left painted.
    void Draw(const MapState& state);

    // The build so far: its last step's counts with every cell it could not read, whether it is
    // still going, and the error it ended in.
    const tv::PyramidStep& Progress() const { return progress_; }
    bool Building() const { return building_; }
    const QString& Failure() const { return failure_; }

  signals:
    // From the pyramid's build: a new pyramid (none when memory could not hold it), each step,
    // and its end with an error's text or none.
    void BuildStarted(std::shared_ptr<const tv::Pyramid> pyramid);
    void BuildStep(std::shared_ptr<const tv::PyramidStep> step);
    void BuildEnded(QString error);

  private:
    // The export's picture at the scale.
    tv::LevelSize Picture(const MapState& state) const;

    using Identities = std::vector<std::optional<tv::FileIdentity>>;

    tv::Surface& surface_;
    int zoom_ = 0;
    std::shared_ptr<const tv::Pyramid> pyramid_;
    tv::TileCache tiles_;  // the hidden Image1, which reads each tile, and the tiles it kept
    tv::Bitmap scratch_;   // the 1:1 pixels an enlarged view is drawn from
    std::shared_ptr<const Identities> identities_;  // the files as the build found them
    tv::PyramidStep progress_;
    bool building_ = false;
    QString failure_;
    tv::Worker worker_;
};
