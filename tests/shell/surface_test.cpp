// The client area's surface on the kinds of pixels a window may have: under Wayland, a window's
// pixels have an alpha channel, and what the surface shows must be opaque there as everywhere.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "platform/widgets/surface.h"

namespace {

// Pixels that show a format's faults: black and white, a grey, and one each of red, green, blue.
constexpr uint32_t kColours[] = {0x000000, 0xFFFFFF, 0x9F9F9F, 0xFF0000, 0x00FF00, 0x0000FF};
constexpr int kWidth = 6;
constexpr int kHeight = 3;

TEST(Surface, ShowsItsPixelsOpaqueOnEveryKindOfWindowPixels) {
    tv::Surface surface;
    surface.resize(kWidth, kHeight);
    surface.show();
    tv::Bitmap& pixels = surface.Pixels();
    ASSERT_EQ(pixels.Width(), kWidth);
    ASSERT_EQ(pixels.Height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels.Row(y)[x] = kColours[(x + y) % kWidth];
    surface.Present();

    // Wayland's windows hold premultiplied ARGB, X11's RGB; the others are there for the rest.
    const QImage::Format formats[] = {
        QImage::Format_ARGB32_Premultiplied,   QImage::Format_ARGB32,   QImage::Format_RGB32,
        QImage::Format_RGBA8888_Premultiplied, QImage::Format_RGBA8888, QImage::Format_RGB888,
    };
    for (const QImage::Format format : formats) {
        QImage window(kWidth, kHeight, format);
        window.fill(Qt::transparent);
        surface.render(&window);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(window.pixel(x, y), 0xFF000000 | kColours[(x + y) % kWidth])
                    << "format " << format << ", pixel " << x << ", " << y;
    }
}

}  // namespace
