// A real picture for the tests whose tiles' content matters: one of Debian's GNOME backgrounds,
// 480 x 270 pixels, made at build time (tests/CMakeLists.txt), and pieces cut out of it.
#pragma once

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"

namespace tv::test {

inline const Bitmap& RealPicture() {
    static const Bitmap picture = [] {
        Bitmap read;
        BmpReader().Load(TESSAVIEW_REAL_PICTURE, read);
        return read;
    }();
    return picture;
}

// The width x height pixels of the real picture from (x, y) on, wrapping around its edges, so
// that any size can be cut anywhere.
inline Bitmap RealPiece(int x, int y, int width, int height) {
    const Bitmap& real = RealPicture();
    Bitmap piece(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            piece.Row(row)[col] = real.Pixel((x + col) % real.Width(), (y + row) % real.Height());
    return piece;
}

}  // namespace tv::test
