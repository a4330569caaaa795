// A bevel: an etched box or a single etched line along its top or right edge of its rectangle,
// drawn in the button shadow and highlight colours, lowered or raised.
#pragma once

#include <QWidget>

namespace tv {

class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Style style READ style WRITE setStyle)

  public:
    enum Shape { Box, TopLine, RightLine };
    Q_ENUM(Shape)
    enum Style { Lowered, Raised };
    Q_ENUM(Style)

    explicit Bevel(QWidget* parent = nullptr);

    // Named as Qt's own properties are, so that forms can set them.
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    Style style() const { return style_; }
    void setStyle(Style style);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shape shape_ = Box;
    Style style_ = Lowered;
};

}  // namespace tv
