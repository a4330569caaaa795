#include "bevel.h"

#include <QPainter>

namespace tv {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    // Controls placed over a bevel must get the mouse, not the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(Shape shape) {
    shape_ = shape;
    update();
}

void Bevel::setStyle(Style style) {
    style_ = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // A lowered bevel is lit from the bottom right: its first line is the shadow.
    const QColor first = style_ == Lowered ? shadow : light;
    const QColor second = style_ == Lowered ? light : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (shape_) {
        case Box:
            painter.setPen(first);
            painter.drawLine(0, 0, right, 0);
            painter.drawLine(0, 0, 0, bottom);
            painter.setPen(second);
            painter.drawLine(0, bottom, right, bottom);
            painter.drawLine(right, 0, right, bottom);
            break;
        case TopLine:
            painter.fillRect(0, 0, width(), 1, first);
            painter.fillRect(0, 1, width(), 1, second);
            break;
        case RightLine:
            painter.fillRect(right - 1, 0, 1, height(), first);
            painter.fillRect(right, 0, 1, height(), second);
            break;
    }
}

}  // namespace tv
