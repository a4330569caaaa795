#include "window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace tv {

namespace {

// The frame the window manager draws around window, as far as it is known yet: none before the
// window has been framed, and none where nothing frames it (offscreen).
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void Place(QWidget& window, const std::optional<QSize>& outer) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QMargins frame = FrameOf(window);
    const QSize inside = outer ? outer->shrunkBy(frame) : window.size();
    QRect framed(QPoint(), inside.grownBy(frame));
    framed.moveCenter(screen->availableGeometry().center());
    // The inside is placed, the frame's extents added here: the widget learns of its frame only
    // as the window system moves it, which may come after the frame is known.
    window.setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), inside));
}

// Places a window once more when the window manager has framed it. The frame's extents are known
// from then on: when the window system moves the window into its frame, or, where the window stays
// where it was asked to be and its frame is put around it, when it first shows the window. Later
// moves are the user's and stay as they are.
class PlaceWhenFramed : public QObject {
  public:
    static constexpr const char* kName = "tv::PlaceWhenFramed";

    PlaceWhenFramed(QWidget& window, const std::optional<QSize>& outer)
        : QObject(&window), window_(window), outer_(outer) {
        setObjectName(kName);
        Watch();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::WinIdChange:  // the widget has its window on the window system now
                Watch();
                break;
            case QEvent::Expose:
            case QEvent::Move:
                if (!FrameOf(window_).isNull()) Done();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // Expose events reach the widget's window only, which exists once the widget is created.
    void Watch() {
        if (QWindow* handle = window_.windowHandle()) {
            window_.removeEventFilter(this);
            handle->installEventFilter(this);
        } else {
            window_.installEventFilter(this);
        }
    }

    void Done() {
        window_.windowHandle()->removeEventFilter(this);
        Place(window_, outer_);
        deleteLater();
    }

    QWidget& window_;
    std::optional<QSize> outer_;
};

void PlaceCentred(QWidget& window, const std::optional<QSize>& outer) {
    Place(window, outer);
    const bool waiting = window.findChild<QObject*>(QString::fromLatin1(PlaceWhenFramed::kName),
                                                    Qt::FindDirectChildrenOnly) != nullptr;
    const bool hasFrame = !(window.windowFlags() & Qt::FramelessWindowHint);
    if (hasFrame && FrameOf(window).isNull() && !waiting) new PlaceWhenFramed(window, outer);
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    PlaceCentred(window, std::nullopt);
}

void CentreOnScreen(QWidget& window, QSize outer) {
    PlaceCentred(window, outer);
}

}  // namespace tv
