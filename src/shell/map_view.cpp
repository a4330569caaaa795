#include "map_view.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "drawing/view.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/widgets/surface.h"

MapView::MapView(tv::Surface& surface, QObject* parent)
    : QObject(parent), surface_(surface), worker_(*this) {}

bool MapView::CanZoom(int zoom) const {
    if (zoom < tv::kMinZoom || zoom > tv::kMaxZoom) return false;
    if (zoom >= 0) return true;
    return pyramid_ && pyramid_->Has(-zoom) && zoom >= tv::LowestZoom(pyramid_->DeepestLevel());
}

int MapView::NextZoom(int step) const {
    for (int zoom = zoom_ + step; zoom >= tv::kMinZoom && zoom <= tv::kMaxZoom; zoom += step)
        if (CanZoom(zoom)) return zoom;
    return zoom_;
}

void MapView::ZoomTo(int zoom, int x, int y, MapState& state) {
    if (zoom == zoom_ || !CanZoom(zoom)) return;
    const tv::ViewOffsets from = Settled(state);
    const tv::ViewOffsets to = tv::ZoomedAbout(from, zoom_, zoom, x, y);
    zoom_ = zoom;
    state.ShiftX = to.shiftX;
    state.ShiftY = to.shiftY;
}

QString MapView::ScaleText() const {
    return QStringLiteral("%1%").arg(100.0 * std::ldexp(1.0, zoom_));
}

void MapView::Rebuild(MapState& state) {
    worker_.Cancel();
    pyramid_.reset();
    identities_.reset();
    progress_ = {};
    building_ = false;
    failure_.clear();
    state.Levels.reset();
    // The build reads its own copy of the list, which the window's may not change under it; the
    // list outlives the build and the threads that read its tiles.
    struct Job {
        tv::NumberedTiles tiles;
        std::unique_ptr<tv::PyramidBuild> build;
    };
    std::shared_ptr<Job> job;
    if (state.FileCount() > 0) {
        job = std::make_shared<Job>(Job{state.Files, nullptr});
        try {
            job->build = std::make_unique<tv::PyramidBuild>(job->tiles, state.ColCount);
            pyramid_ = job->build->Levels();
            building_ = true;
        } catch (const std::exception&) {
            // No memory for the levels (or no grid to scale): the map is shown at 1:1 and above.
            job.reset();
        }
        if (job) {
            worker_.Start([this, job](const tv::Worker::Run& run) {
                const tv::NumberedTiles* tiles = &job->tiles;
                tv::PyramidBuild* build = job->build.get();
                // The files as they are when the build starts, so that a refresh can tell
                // whether the pyramid still shows them.
                auto identities = std::make_shared<Identities>();
                identities->reserve(tiles->Size());
                for (size_t place = 0; place < tiles->Size() && !run.Cancelled(); ++place)
                    identities->push_back(tv::IdentityOf((*tiles)[place]));
                run.HandBack([this, identities] { identities_ = identities; });
                QString failure;
                try {
                    for (;;) {
                        auto step = std::make_shared<tv::PyramidStep>();
                        if (!build->Next(*step, run.Cancelled())) break;
                        run.HandBack([this, step = std::shared_ptr<const tv::PyramidStep>(step)] {
                            progress_.unread.insert(progress_.unread.end(), step->unread.begin(),
                                                    step->unread.end());
                            progress_.builtRows = step->builtRows;
                            progress_.tilesDrawn = step->tilesDrawn;
                            progress_.tilesUnread = step->tilesUnread;
                            progress_.percent = step->percent;
                            emit BuildStep(step);
                        });
                    }
                } catch (const std::exception& error) {
                    // The walk's own error (a number that does not convert) or memory running
                    // out: the build ends with what it has built.
                    failure = QString::fromStdString(tv::ErrorMessage(error));
                }
                if (!run.Cancelled()) {
                    run.HandBack([this, failure] {
                        building_ = false;
                        failure_ = failure;
                        emit BuildEnded(failure);
                    });
                }
            });
        }
    }
    state.Levels = pyramid_;
    if (!CanZoom(zoom_)) zoom_ = 0;
    emit BuildStarted(pyramid_);
}

bool MapView::TilesChanged(const MapState& state) const {
    // Before the build has looked at the files, it is still to read them as they are.
    if (!identities_ || identities_->size() != state.Files.Size()) return false;
    for (size_t place = 0; place < identities_->size(); ++place)
        if (tv::IdentityOf(state.Files[place]) != (*identities_)[place]) return true;
    return false;
}

void MapView::Cancel() {
    worker_.Cancel();
}

tv::GridSpan MapView::Grid(const MapState& state) const {
    return tv::GridAt(state.ColCount, state.RowCount, zoom_);
}

tv::LevelSize MapView::Picture(const MapState& state) const {
    return tv::PictureAt(int64_t{state.ColCount} * tv::kCellWidth,
                         (int64_t{state.RowCount} + tv::kExtraRows) * tv::kCellHeight, zoom_);
}

tv::ViewOffsets MapView::Settled(const MapState& state) const {
    return tv::Settled({state.ShiftX, state.ShiftY}, Picture(state), zoom_, surface_.width(),
                       surface_.height());
}

tv::ShiftRange MapView::Reach(const MapState& state) const {
    tv::ShiftRange reach = tv::KeyReach(Grid(state), surface_.width(), surface_.height());
    // A picture that fits the surface one way stays centred that way.
    const tv::ViewOffsets held = tv::Settled({INT32_MIN, INT32_MIN}, Picture(state), zoom_,
                                             surface_.width(), surface_.height());
    if (held.shiftX != INT32_MIN) reach.minX = reach.maxX = held.shiftX;
    if (held.shiftY != INT32_MIN) reach.minY = reach.maxY = held.shiftY;
    return reach;
}

tv::MapArea MapView::Shown(const MapState& state) const {
    return tv::ShownAreaAt(Settled(state), zoom_, surface_.width(), surface_.height());
}

tv::ViewOffsets MapView::CentredOn(int64_t x, int64_t y) const {
    // The export's pixel (x, y) is the scaled picture's (x * 2^zoom, y * 2^zoom).
    const auto scaled = [this](int64_t at) { return zoom_ >= 0 ? at << zoom_ : at >> -zoom_; };
    return tv::CentredOn(scaled(x), scaled(y), surface_.width(), surface_.height());
}

void MapView::Draw(const MapState& state) {
    tv::Canvas canvas(surface_.Pixels());
    const tv::ViewOffsets at = Settled(state);
    const int width = surface_.width(), height = surface_.height();
    if (zoom_ == 0)
        tv::WalkView(state.Files, state.ColCount, state.RowCount, at, width, height, canvas,
                     tiles_);
    else if (zoom_ > 0)
        tv::WalkViewEnlarged(state.Files, state.ColCount, state.RowCount, zoom_, at, width, height,
                             canvas, tiles_, scratch_);
    else if (pyramid_)
        tv::DrawScaledDown(*pyramid_, zoom_, at, width, height, canvas);
}
