// A window's client area as a retained surface: walks paint onto its pixels, which it then shows;
// what the window system uncovers (the window shown or made larger) is first erased with the
// background colour and then handed to the owner to paint.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "platform/bitmap.h"

namespace tv {

class Surface : public QWidget {
    Q_OBJECT

  public:
    explicit Surface(QWidget* parent = nullptr);

    // The surface's pixels, as large as the widget; draw on them, then Present.
    Bitmap& Pixels() { return pixels_; }

    // Shows the pixels as they are now, at once.
    void Present();

    // Has the whole surface painted again at once: erased, then Exposed.
    void Invalidate();

  signals:
    // area has been erased and needs painting.
    void Exposed(const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Expose(const QRegion& area);
    // Copies area of the pixels into shown_, opaque.
    void FillShown(const QRect& area);

    Bitmap pixels_;
    // The pixels as they go to the window: Qt reads its 32-bit RGB format as 0xFFRRGGBB, and a
    // window whose pixels have an alpha channel (every window under Wayland) takes that top
    // byte for opacity. Ours is 0 there, which would leave the client area transparent.
    QImage shown_;
};

}  // namespace tv
