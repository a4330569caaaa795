// The overview's picture on screen: the scaled map shown as large as the widget allows with its
// proportions kept, a frame around what the main window shows, a red cross on each cell whose
// tile could not be read, and the left button pointing at the map.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <vector>

#include "drawing/overview.h"

class OverviewPicture : public QWidget {
    Q_OBJECT

  public:
    explicit OverviewPicture(QWidget* parent = nullptr);

    // Starts a picture of size for a map mapWidth x mapHeight pixels, all black; none for 0 x 0.
    void Start(tv::OverviewSize size, int64_t mapWidth, int64_t mapHeight);
    // Puts in the rows of a band and the cells it could not read.
    void Add(const tv::OverviewBand& band);
    // The part of the map that the main window shows.
    void SetFrame(const tv::MapArea& area);

  signals:
    // The left button pressed or dragged over the map's pixel (x, y).
    void Pointed(qint64 x, qint64 y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Where the picture lies in the widget, and how many of the widget's pixels a map pixel
    // takes across and down.
    QRectF Target() const;
    QSizeF Scale() const;
    QRectF OnWidget(double x, double y, double width, double height) const;
    void Point(const QPointF& at);

    QImage picture_;
    int64_t mapWidth_ = 0;
    int64_t mapHeight_ = 0;
    tv::MapArea frame_;
    std::vector<tv::Point> unread_;  // the corners of cells whose tile could not be read
};
