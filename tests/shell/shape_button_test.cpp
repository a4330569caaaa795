// The shaped picture button: transparent where its picture has the bottom-left pixel's colour,
// deaf to the mouse there, and showing its down picture shifted while pressed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/shape_button.h"

namespace {

const QColor kKey(0, 128, 128);  // the pictures' background: the bottom-left pixel
const QColor kBehind(Qt::white);

// A 48 x 48 picture: the key colour with a square of colour from 8 to 39 in both directions.
QPixmap Picture(const QColor& colour) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter(&image).fillRect(8, 8, 32, 32, colour);
    return QPixmap::fromImage(image);
}

// The button as the About window has it: 52 x 52, the pictures in its middle, so the up
// picture's square covers 10..41 and the pressed picture's 11..42.
class ShapeButton : public testing::Test {
  protected:
    ShapeButton() : button(&parent) {
        parent.resize(60, 60);
        QPalette colours = parent.palette();
        colours.setColor(QPalette::Window, kBehind);
        parent.setPalette(colours);
        parent.setAutoFillBackground(true);
        button.setUpPicture(Picture(Qt::red));
        button.setDownPicture(Picture(Qt::blue));
        button.setGeometry(0, 0, 52, 52);
        parent.show();
    }
    QColor Seen(int x, int y) { return parent.grab().toImage().pixelColor(x, y); }

    QWidget parent;
    tv::ShapeButton button;
};

TEST_F(ShapeButton, TakesTheMouseOnlyOnOpaquePixels) {
    struct Case {
        QPoint at;
        bool inShape;
        bool presses;
    };
    const Case cases[] = {
        {{26, 26}, true, true},  {{10, 10}, true, true},  {{41, 41}, true, true},
        {{9, 9}, false, false},  {{0, 51}, false, false}, {{51, 0}, false, false},
        {{42, 42}, true, false},  // drawn while pressed, but not part of the up picture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(button.mask().contains(c.at), c.inShape) << c.at.x() << "," << c.at.y();
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(button.isDown(), c.presses) << c.at.x() << "," << c.at.y();
        QTest::mouseRelease(&button, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(clicked.count(), c.presses ? 1 : 0);
    }
}

TEST_F(ShapeButton, ShowsTheDownPictureShiftedWhilePressed) {
    EXPECT_EQ(Seen(10, 10), QColor(Qt::red));
    EXPECT_EQ(Seen(9, 9), kBehind);  // the key colour is not drawn
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(26, 26));
    EXPECT_EQ(Seen(10, 10), kBehind);
    EXPECT_EQ(Seen(11, 11), QColor(Qt::blue));
    EXPECT_EQ(Seen(42, 42), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(26, 26));
    EXPECT_EQ(Seen(10, 10), QColor(Qt::red));
}

}  // namespace
