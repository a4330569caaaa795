/*
 * Holds the program busy for the object's lifetime: the constructor sets the flag, shows the
 * progress window and filters every event of the application; the destructor undoes each step. The
 * filter drops user input and passes everything else.
 */
#include "busy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The user's kinds of event: keys, shortcuts, mouse (frame included), wheel, context menu, input
// method, tablet and touch.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            return false;
    }
}

}  // namespace

Busy::Busy(QWidget& progressWindow, bool& flag) : progressWindow_(progressWindow), flag_(flag) {
    flag_ = true;
    progressWindow_.show();
    // A filter on the application object sees every object's events, the progress window's
    // included.
    QCoreApplication::instance()->installEventFilter(this);
}

Busy::~Busy() {
    QCoreApplication::instance()->removeEventFilter(this);
    progressWindow_.hide();
    flag_ = false;
}

bool Busy::eventFilter(QObject*, QEvent* event) {
    // True consumes the event, so it is not delivered now or later.
    return IsUserInput(event->type());
}
