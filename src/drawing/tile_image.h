// The tiles of a walk: each tile's file opened and its headers read, then only the parts of its
// picture that can still be seen decoded, into one bitmap that tile after tile reuses, with the
// reader's buffers; or its cell's part too, to be kept.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"

namespace tv {

struct PictureSize {
    int width = 0;
    int height = 0;
};

class TileImage {
  public:
    // Reads the tile at path and draws on canvas, its top-left corner at (x, y), the pixels of
    // its picture that lie inside any of areas (in canvas coordinates, the areas apart from one
    // another) and inside the canvas. Decodes only those pixels. Returns the picture's size.
    // Throws what the reader throws, naming the tile's file.
    PictureSize Draw(const std::string& path, Canvas& canvas, int64_t x, int64_t y,
                     std::initializer_list<Canvas::Rect> areas) {
        return Reading(path, [&](BmpPicture& picture) { DrawParts(picture, canvas, x, y, areas); });
    }

    // The same with the tile's cell, width x height from (x, y), as the first area: the part of
    // the picture inside the cell is decoded whole into kept, on the canvas or not, for the tile
    // to be drawn again without its file.
    PictureSize Draw(const std::string& path, Canvas& canvas, int64_t x, int64_t y, int width,
                     int height, Bitmap& kept, std::initializer_list<Canvas::Rect> areas) {
        return Reading(path, [&](BmpPicture& picture) {
            picture.Decode({0, 0, width, height}, kept);
            canvas.Draw(x, y, kept);
            DrawParts(picture, canvas, x, y, areas);
        });
    }

  private:
    template <typename Work>
    PictureSize Reading(const std::string& path, Work work) {
        try {
            BmpPicture picture = reader_.Open(path);
            work(picture);
            return {picture.Width(), picture.Height()};
        } catch (Error& error) {
            error.SetFile(path);
            throw;
        }
    }

    void DrawParts(BmpPicture& picture, Canvas& canvas, int64_t x, int64_t y,
                   std::initializer_list<Canvas::Rect> areas) {
        const Canvas::Rect extent =
            canvas.Extent().Intersected({x, y, x + picture.Width(), y + picture.Height()});
        for (const Canvas::Rect& area : areas) {
            const Canvas::Rect shown = extent.Intersected(area);
            if (shown.Empty()) continue;
            picture.Decode({static_cast<int>(shown.left - x), static_cast<int>(shown.top - y),
                            static_cast<int>(shown.right - x), static_cast<int>(shown.bottom - y)},
                           bitmap_);
            canvas.Draw(shown.left, shown.top, bitmap_);
        }
    }

    BmpReader reader_;
    Bitmap bitmap_;
};

}  // namespace tv
