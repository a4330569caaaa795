/*
 * Holds the widget's pixels in a Bitmap the size of the widget. Paint events copy only the
 * requested areas into a Qt image and draw them. Resizing keeps the overlapping pixels and fills
 * the newly uncovered area with the background colour. Exposed then reports that area so the
 * pixels can be drawn there.
 */
#include "surface.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/canvas.h"

namespace tv {

Surface::Surface(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from pixels_: nothing for Qt to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void Surface::Present() {
    // repaint paints before returning, whereas update would wait for the event loop.
    repaint();
}

void Surface::Invalidate() {
    Expose(rect());
    Present();
}

void Surface::paintEvent(QPaintEvent* event) {
    if (pixels_.Empty()) return;
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        // Clipped to the bitmap, because the region to paint may reach past it.
        const QRect part = area & QRect(0, 0, pixels_.Width(), pixels_.Height());
        if (part.isEmpty()) continue;
        FillShown(part);
        painter.drawImage(part, shown_, part);
    }
}

void Surface::FillShown(const QRect& area) {
    if (shown_.size() != QSize(pixels_.Width(), pixels_.Height()))
        shown_ = QImage(pixels_.Width(), pixels_.Height(), QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint32_t* from = pixels_.Row(y) + area.left();
        auto* to = reinterpret_cast<uint32_t*>(shown_.scanLine(y)) + area.left();
        // Format_RGB32 expects the top byte to be 0xFF, so the alpha byte is forced whatever the
        // bitmap holds there.
        for (int x = 0; x < area.width(); ++x) to[x] = from[x] | 0xFF000000u;
    }
}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // What was shown stays where it was; only the newly uncovered part is erased and painted.
    Bitmap resized(width(), height());
    const int keptWidth = std::min(pixels_.Width(), resized.Width());
    const int keptHeight = std::min(pixels_.Height(), resized.Height());
    for (int y = 0; y < keptHeight; ++y)
        std::memcpy(resized.Row(y), pixels_.Row(y), static_cast<size_t>(keptWidth) * 4);
    pixels_ = std::move(resized);
    QRegion uncovered(rect());
    // Going from 100x50 to 80x70 keeps 80x50; the uncovered part is rows 50 to 69.
    uncovered -= QRect(0, 0, keptWidth, keptHeight);
    Expose(uncovered);
}

void Surface::Expose(const QRegion& area) {
    if (area.isEmpty() || pixels_.Empty()) return;
    Canvas canvas(pixels_);
    canvas.SetBrushColor(palette().color(backgroundRole()).rgb() & 0xFFFFFF);
    for (const QRect& part : area)
        canvas.Rectangle(part.left(), part.top(), part.right() + 1, part.bottom() + 1);
    emit Exposed(area.boundingRect());
}

}  // namespace tv
