// Window placement shared by the forms. A window manager's frame is known only once it has framed
// the window, after mapping it, so a placement is made at once with the frame known then and made
// again as soon as the frame is known or changes. Under Wayland the compositor places every window
// itself, and a program can place only a popup, relative to its parent window.
#pragma once

#include <QObject>
#include <QSize>

class QEvent;
class QWidget;

namespace tv {

// Whether the program can place its top-level windows on the screen: not under Wayland.
bool WindowsPlacedByProgram();

// Moves a top-level window so that it stands, frame included, in the middle of its screen's
// available area, and keeps it there as its frame becomes known or changes and as the program
// gives it another size. A move or a resize by the user is left as it is.
void CentreOnScreen(QWidget& window);

// Gives a top-level window the outer size `outer`, frame included, and centres it as the other
// overload does.
void CentreOnScreen(QWidget& window, QSize outer);

// Keeps a frameless box that takes no input (a progress window) above its parent window while it
// shows. Where the program places its windows, the box is a tool window, which window managers
// keep above its parent, centred on the screen once. Under Wayland it is a popup of its parent,
// centred over the parent's frame each time it shows; a popup needs its parent on screen, so a
// box asked to show before that shows as soon as the parent is.
class BoxAboveParent : public QObject {
  public:
    // box's parent widget is the window it stands above.
    explicit BoxAboveParent(QWidget& box);

    // To be asked by the box's setVisible before anything changes: whether the change may be made
    // now. A box that may not show yet shows by itself once it may, unless it is hidden first.
    bool MaySetVisible(bool visible);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowIfWaiting();

    QWidget& box_;
    bool waiting_ = false;  // asked to show before its parent was on screen
};

}  // namespace tv
