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
// window has been framed, none where nothing frames it (offscreen), and none while the window
// manager is still building the frame. Until the window manager names the frame's extents, Qt
// measures the frame window it finds around the window; a frame window not sized yet (1 x 1
// pixel, under a loaded window manager) gives sides below zero, and a window centred by them
// would have its corner, not its middle, in the middle of the screen.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle) return {};
    const QMargins frame = handle->frameMargins();
    const bool measured =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return measured ? frame : QMargins();
}

// Keeps a top-level window in the middle of its screen, frame included, while what it is placed
// by changes: placed at once with the frame known then, placed again when the window manager
// reports another frame (the first, once it has framed the window), and again when the program
// gives the window another size (its layout settling after the window has shown). Moves and
// resizes by the user change neither, and stay as they are.
class KeepCentred : public QObject {
  public:
    static constexpr const char* kName = "tv::KeepCentred";

    // The window's keeper, made on first use.
    static KeepCentred& Of(QWidget& window) {
        auto* kept =
            window.findChild<KeepCentred*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        return kept ? *kept : *new KeepCentred(window);
    }

    // Centres the window now; outer, when given, is its size with the frame.
    void Centre(const std::optional<QSize>& outer) {
        outer_ = outer;
        Place(FrameOf(window_));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::WinIdChange:  // the widget has another window on the window system
                Watch();
                break;
            case QEvent::Resize:
                // The program's own resizes reach the widget straight from it; the window
                // system's (the user's among them) come through the window system.
                if (watched == &window_ && !event->spontaneous() && window_.size() != inside_)
                    ProgramResized();
                break;
            case QEvent::Expose:
            case QEvent::Move:
                if (watched != &window_) FrameMayHaveChanged();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    explicit KeepCentred(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QString::fromLatin1(kName));
        window_.installEventFilter(this);
        Watch();
    }

    // Expose events reach the widget's window only, which exists once the widget is created.
    void Watch() {
        if (QWindow* handle = window_.windowHandle()) {
            handle->removeEventFilter(this);
            handle->installEventFilter(this);
        }
    }

    // The window manager reports a window's frame once it has framed it: when it moves the window
    // into the frame, or, where the window stays where it was asked to be and the frame is put
    // around it, when it first shows the window; it may also change the frame later.
    void FrameMayHaveChanged() {
        const QMargins frame = FrameOf(window_);
        // A minimised, maximised or full-screen window is the window manager's to place, and its
        // frame is another (openbox leaves a maximised window without borders).
        const Qt::WindowStates byManager =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (frame.isNull() || frame == frame_ || (window_.windowState() & byManager)) return;
        Place(frame);
    }

    void ProgramResized() {
        // The new size is the window's own; with a frame given, the outer size follows it.
        if (outer_) outer_ = window_.size().grownBy(frame_);
        Place(FrameOf(window_));
    }

    void Place(const QMargins& frame) {
        const QScreen* screen = window_.screen();
        if (!screen) return;
        frame_ = frame;
        inside_ = outer_ ? outer_->shrunkBy(frame) : window_.size();
        QRect framed(QPoint(), inside_.grownBy(frame));
        framed.moveCenter(screen->availableGeometry().center());
        // The inside is placed, the frame's extents added here: the widget learns of its frame
        // only as the window system moves it, which may come after the frame is known.
        window_.setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), inside_));
    }

    QWidget& window_;
    std::optional<QSize> outer_;
    QMargins frame_;  // the frame it was last placed with
    QSize inside_;    // and the size it was given then
};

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
    KeepCentred::Of(window).Centre(std::nullopt);
}

void CentreOnScreen(QWidget& window, QSize outer) {
    KeepCentred::Of(window).Centre(outer);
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
