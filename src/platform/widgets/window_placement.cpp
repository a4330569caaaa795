#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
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

// The window of the box's parent, made on the window system if it is not yet: the box stands
// above it as its transient, which Qt gives the box only if the parent's window exists when the
// box's is made; and under Wayland the box's popup is placed relative to it.
QWindow& ParentWindow(QWidget& box) {
    QWidget& parent = *box.parentWidget()->window();
    parent.winId();
    return *parent.windowHandle();
}

}  // namespace

bool WindowsPlacedByProgram() {
    // Qt's Wayland platforms are "wayland" and its variants ("wayland-egl").
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOnScreen(QWidget& window) {
    PlaceCentred(window, std::nullopt);
}

void CentreOnScreen(QWidget& window, QSize outer) {
    PlaceCentred(window, outer);
}

BoxAboveParent::BoxAboveParent(QWidget& box) : QObject(&box), box_(box) {
    QWindow& parent = ParentWindow(box_);
    if (WindowsPlacedByProgram()) {
        box_.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        CentreOnScreen(box_);
    } else {
        // Qt makes a tool-tip window with a parent a popup placed relative to that parent.
        box_.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        parent.installEventFilter(this);
    }
}

bool BoxAboveParent::MaySetVisible(bool visible) {
    if (WindowsPlacedByProgram()) return true;
    waiting_ = false;
    if (!visible) return true;
    if (!ParentWindow(box_).isExposed()) {
        waiting_ = true;
        return false;
    }
    // The popup's place is taken from the box's position relative to its parent as it shows.
    QRect placed(QPoint(), box_.size());
    placed.moveCenter(box_.parentWidget()->window()->frameGeometry().center());
    box_.move(placed.topLeft());
    return true;
}

bool BoxAboveParent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && waiting_ &&
        static_cast<QWindow*>(watched)->isExposed()) {
        // Shown once the parent has been painted for this exposure: a compositor shows a popup
        // only over a parent that it has seen painted.
        QMetaObject::invokeMethod(this, &BoxAboveParent::ShowIfWaiting, Qt::QueuedConnection);
    }
    return false;
}

void BoxAboveParent::ShowIfWaiting() {
    if (waiting_) box_.show();
}

}  // namespace tv
