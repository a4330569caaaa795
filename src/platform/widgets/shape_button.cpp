/*
 * A button drawn from an up picture and an optional down picture, each cut out along one
 * transparent colour. UpdateShape runs after every picture change and every resize, since the
 * centred origin depends on the widget's size. It rebuilds the cut-out pixmaps, the hit region and
 * the widget mask. Painting and hit testing only read what it leaves behind.
 */
#include "shape_button.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace tv {

namespace {

// The picture's pixels that do not have the transparent colour.
QBitmap OpaqueMask(const QPixmap& picture, const QColor& transparent) {
    return picture.createMaskFromColor(transparent, Qt::MaskInColor);
}

QPixmap CutOut(const QPixmap& picture, const QBitmap& mask) {
    QPixmap shown = picture;
    shown.setMask(mask);
    return shown;
}

}  // namespace

ShapeButton::ShapeButton(QWidget* parent) : QAbstractButton(parent) {}

void ShapeButton::setUpPicture(const QPixmap& picture) {
    up_ = picture;
    UpdateShape();
}

void ShapeButton::setDownPicture(const QPixmap& picture) {
    down_ = picture;
    UpdateShape();
}

QSize ShapeButton::sizeHint() const {
    // One extra pixel each way leaves room for the pressed picture's shift.
    return up_.size() + QSize(1, 1);
}

QPoint ShapeButton::PictureOrigin() const {
    // The pictures stand in the middle, leaving room for the pressed one's shift.
    return QPoint((width() - up_.width()) / 2, (height() - up_.height()) / 2);
}

void ShapeButton::UpdateShape() {
    // Without an up picture there is no transparent colour to read, so the down picture is dropped
    // as well and the mask is cleared.
    if (up_.isNull()) {
        upShown_ = downShown_ = QPixmap();
        opaque_ = QRegion();
        clearMask();
        update();
        return;
    }
    const QColor transparent = up_.toImage().pixelColor(0, up_.height() - 1);
    const QBitmap upMask = OpaqueMask(up_, transparent);
    upShown_ = CutOut(up_, upMask);
    const QPoint origin = PictureOrigin();
    // Stored in widget coordinates so that hitButton can test event positions directly. A press
    // counts only on the up picture, even while the down one is shown.
    opaque_ = QRegion(upMask).translated(origin);
    QRegion shape = opaque_;
    if (!down_.isNull()) {
        const QBitmap downMask = OpaqueMask(down_, transparent);
        downShown_ = CutOut(down_, downMask);
        // The widget mask also covers the down picture at its pressed offset, so the shifted
        // pixels are not clipped away.
        shape += QRegion(downMask).translated(origin + QPoint(1, 1));
    }
    setMask(shape);
    update();
}

void ShapeButton::resizeEvent(QResizeEvent*) {
    UpdateShape();
}

bool ShapeButton::hitButton(const QPoint& pos) const {
    return opaque_.contains(pos);
}

void ShapeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown() && !downShown_.isNull();
    const QPoint origin = PictureOrigin() + (pressed ? QPoint(1, 1) : QPoint());
    painter.drawPixmap(origin, pressed ? downShown_ : upShown_);
}

}  // namespace tv
