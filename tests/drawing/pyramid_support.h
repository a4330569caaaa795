// What the pyramid's tests share: maps cut from a real picture, their export and a whole build
// (the levels written out literally are support/block_means.h's).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/export.h"
#include "drawing/pyramid_build.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/block_means.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::test {

// The export's picture of files, as Save As writes it.
inline Bitmap Exported(const TileList& files, int32_t colCount, const TempDir& dir) {
    const std::string path = dir.Dir() + "export.out";
    const NumberedTiles tiles(files);
    int32_t rowCount = 0;
    PanoramaExport(tiles, colCount, rowCount, path).Run([](int) {});
    Bitmap picture;
    BmpReader().Load(path, picture);
    std::filesystem::remove(path);
    return picture;
}

inline Bitmap AsBitmap(const LevelPicture& level) {
    Bitmap copy(level.Width(), level.Height());
    for (int y = 0; y < level.Height(); ++y) std::copy_n(level.Row(y), level.Width(), copy.Row(y));
    return copy;
}

// A whole build, step by step.
struct Built {
    std::shared_ptr<const Pyramid> pyramid;
    std::vector<int64_t> builtRows;  // each step's
    std::vector<Point> unread;
    int64_t drawn = 0;
    int64_t unreadCount = 0;
    std::vector<int> percents;
    std::string error;  // what the build ended with, if it failed
    std::string gap;    // where a level's built rows fell behind its step's, or went back
};

inline Built Build(const TileList& files, int32_t colCount, const PyramidLimits& limits = {},
                   const std::function<bool(int step)>& cancelBefore = {}) {
    const NumberedTiles tiles(files);
    PyramidBuild build(tiles, colCount, limits);
    Built built;
    built.pyramid = build.Levels();
    const Pyramid& pyramid = *built.pyramid;
    std::atomic<bool> cancelled = false;
    PyramidStep step;
    try {
        for (int count = 0;; ++count) {
            if (cancelBefore && cancelBefore(count)) cancelled = true;
            if (!build.Next(step, cancelled)) break;
            if (!built.builtRows.empty() && step.builtRows < built.builtRows.back())
                built.gap = "step " + std::to_string(count) + " went back";
            for (int level = pyramid.FirstLevel(); level <= pyramid.DeepestLevel(); ++level)
                if (pyramid.BuiltRows(level) < step.builtRows >> level)
                    built.gap = "level " + std::to_string(level) + " behind at step " +
                                std::to_string(count);
            built.builtRows.push_back(step.builtRows);
            built.unread.insert(built.unread.end(), step.unread.begin(), step.unread.end());
            built.drawn = step.tilesDrawn;
            built.unreadCount = step.tilesUnread;
            built.percents.push_back(step.percent);
        }
    } catch (const Error& error) {
        built.error = error.what();
    }
    return built;
}

// Tile n of a map cut from the real picture, cell (r, c) cut at (c * 64, r * 32), so that the
// map reads as the picture; named t1 and the number padded to four digits.
struct RealMap {
    const TempDir& dir;
    int32_t colCount;

    std::string Tile(int n, int width = 64, int height = 32) const {
        const int row = (n - 1) / colCount, col = (n - 1) % colCount;
        WriteTile(Path(n), RealPiece(col * 64, row * 32, width, height));
        return Path(n);
    }

    std::string Path(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "t1%04d.bmp", n);
        return dir.Dir() + name;
    }

    // Tiles first to last but those in skip.
    TileList Tiles(int first, int last, const std::vector<int>& skip = {}) const {
        TileList files;
        for (int n = first; n <= last; ++n)
            if (std::find(skip.begin(), skip.end(), n) == skip.end()) files.push_back(Tile(n));
        return files;
    }
};

}  // namespace tv::test
