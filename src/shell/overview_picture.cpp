/*
 * Shows a map's scaled-down picture fitted into the widget, with a frame and unread-cell crosses
 * over it, and turns left-button presses back into map pixels. Start must come first: it sizes the
 * black picture that Add fills band by band, and it clears the unread cells that Add collects.
 * Target places the picture in the widget, and Scale turns that placement into widget pixels per
 * map pixel. OnWidget uses both for drawing, and Point inverts them for the mouse, so drawing and
 * pointing always agree.
 */
#include "overview_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kFrameColour(255, 255, 0);
const QColor kCrossColour(255, 0, 0);
// A cross narrower than this on screen is drawn this size, so that it still shows.
constexpr double kCrossLeast = 6;

}  // namespace

OverviewPicture::OverviewPicture(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole widget itself first, so Qt need not erase it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
}

void OverviewPicture::Start(tv::OverviewSize size, int64_t mapWidth, int64_t mapHeight) {
    picture_ = QImage();
    if (size.width > 0) {
        picture_ = QImage(size.width, size.height, QImage::Format_RGB32);
        picture_.fill(Qt::black);
    }
    mapWidth_ = mapWidth;
    mapHeight_ = mapHeight;
    unread_.clear();
    update();
}

void OverviewPicture::Add(const tv::OverviewBand& band) {
    // A band running past the picture's bottom has its surplus rows dropped, and the inner loop
    // clips the width the same way, so nothing is written outside the image.
    const int rows = std::min(band.pixels.Height(), picture_.height() - band.top);
    for (int y = 0; y < rows; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(picture_.scanLine(band.top + y));
        const uint32_t* from = band.pixels.Row(y);
        // Qt reads its 32-bit RGB format as 0xFFRRGGBB.
        for (int x = 0; x < std::min(picture_.width(), band.pixels.Width()); ++x)
            row[x] = 0xFF000000u | from[x];
    }
    // The corners pile up over every band until the next Start clears them.
    unread_.insert(unread_.end(), band.unread.begin(), band.unread.end());
    update();
}

void OverviewPicture::SetFrame(const tv::MapArea& area) {
    if (area == frame_) return;
    frame_ = area;
    update();
}

QRectF OverviewPicture::Target() const {
    if (picture_.isNull() || mapWidth_ <= 0 || mapHeight_ <= 0) return {};
    // The picture as a whole fits the widget. A map far taller than wide (or wider than tall) has
    // a picture a pixel across, which fitted would be less: it stays a pixel, on a whole one.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio);
    // Fitted 80 across in 100 gives (10, 80). Fitted 0.25 across in 100 gives (floor(99/2) = 49,
    // 1): a whole pixel at a whole offset.
    const auto place = [](double length, int room) {
        return length >= 1 ? std::pair((room - length) / 2, length)
                           : std::pair(std::floor((room - 1) / 2.0), 1.0);
    };
    const auto [x, width] = place(fitted.width(), this->width());
    const auto [y, height] = place(fitted.height(), this->height());
    return {x, y, width, height};
}

QSizeF OverviewPicture::Scale() const {
    const QRectF target = Target();
    // With no picture the target is empty and both factors are 0.
    return {target.width() / static_cast<double>(mapWidth_),
            target.height() / static_cast<double>(mapHeight_)};
}

QRectF OverviewPicture::OnWidget(double x, double y, double width, double height) const {
    const QRectF target = Target();
    const QSizeF scale = Scale();
    return {target.x() + x * scale.width(), target.y() + y * scale.height(), width * scale.width(),
            height * scale.height()};
}

void OverviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (picture_.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Target(), picture_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kCrossColour, 1));
    for (const tv::Point& corner : unread_) {
        QRectF cell = OnWidget(static_cast<double>(corner.x), static_cast<double>(corner.y),
                               tv::kCellWidth, tv::kCellHeight);
        // A cell 2 x 1.5 on screen becomes 6 x 6 about the same centre.
        if (cell.width() < kCrossLeast || cell.height() < kCrossLeast) {
            const QPointF centre = cell.center();
            cell.setSize(
                {std::max(cell.width(), kCrossLeast), std::max(cell.height(), kCrossLeast)});
            cell.moveCenter(centre);
        }
        // From the corner pixels' corners, so that the lines stay within the cell.
        const QRectF corners = cell.adjusted(0, 0, -1, -1);
        painter.drawLine(corners.topLeft(), corners.bottomRight());
        painter.drawLine(corners.topRight(), corners.bottomLeft());
    }
    // The frame's lines lie on the shown area's outermost pixels; an edge far beyond the widget
    // is left out.
    const QRectF shown =
        OnWidget(static_cast<double>(frame_.x), static_cast<double>(frame_.y),
                 static_cast<double>(frame_.width), static_cast<double>(frame_.height));
    // Clipping to the widget grown by 2 pixels keeps a huge frame's far edges out, yet an edge
    // just outside still lands off screen. toAlignedRect then rounds outward to whole pixels.
    const QRect visible = shown.intersected(QRectF(rect()).adjusted(-2, -2, 2, 2)).toAlignedRect();
    if (visible.isEmpty()) return;
    // right() and bottom() are the last pixel inside, left + width - 1, so each line lies on the
    // area's outermost pixels.
    const int right = visible.right(), bottom = visible.bottom();
    painter.fillRect(QRect(visible.left(), visible.top(), visible.width(), 1), kFrameColour);
    painter.fillRect(QRect(visible.left(), bottom, visible.width(), 1), kFrameColour);
    painter.fillRect(QRect(visible.left(), visible.top(), 1, visible.height()), kFrameColour);
    painter.fillRect(QRect(right, visible.top(), 1, visible.height()), kFrameColour);
}

void OverviewPicture::Point(const QPointF& at) {
    const QRectF target = Target();
    // An empty target would make the scale 0; nothing is pointed at.
    if (target.isEmpty()) return;
    const QSizeF scale = Scale();
    const auto mapped = [](double from, double origin, double scale, int64_t length) {
        // With target.x 10 and scale 0.02, a press at x 30 gives floor(20 / 0.02) = 1000. Points
        // beyond the picture clamp to the nearest edge pixel.
        const double x = std::floor((from - origin) / scale);
        return static_cast<qint64>(std::clamp(x, 0.0, static_cast<double>(length - 1)));
    };
    emit Pointed(mapped(at.x(), target.x(), scale.width(), mapWidth_),
                 mapped(at.y(), target.y(), scale.height(), mapHeight_));
}

void OverviewPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Point(event->position());
}

void OverviewPicture::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no button() of its own, so the buttons held during the drag are tested.
    if (event->buttons() & Qt::LeftButton) Point(event->position());
}
