// A picture button shaped by its picture: the colour of the up picture's bottom-left pixel is
// transparent, only opaque pixels take the mouse, and while pressed the down picture is shown
// one pixel to the right and down.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QRegion>

namespace tv {

class ShapeButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap upPicture READ upPicture WRITE setUpPicture)
    Q_PROPERTY(QPixmap downPicture READ downPicture WRITE setDownPicture)

  public:
    explicit ShapeButton(QWidget* parent = nullptr);

    // Named as Qt's own properties are, so that forms can set them.
    QPixmap upPicture() const { return up_; }
    void setUpPicture(const QPixmap& picture);
    QPixmap downPicture() const { return down_; }
    void setDownPicture(const QPixmap& picture);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateShape();
    QPoint PictureOrigin() const;

    QPixmap up_;
    QPixmap down_;
    QPixmap upShown_;    // up_ with the transparent colour cut out
    QPixmap downShown_;  // down_ likewise
    QRegion opaque_;     // the up picture's opaque pixels, in widget coordinates
};

}  // namespace tv
