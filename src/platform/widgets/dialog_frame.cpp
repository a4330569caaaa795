#include "dialog_frame.h"

#include <QEvent>
#include <QWidget>

namespace tv {

namespace {

// Openbox draws minimise and maximise on every dialog whatever the Motif hints ask, and leaves
// them off toolbar and menu windows only; naming the window a toolbar first and a dialog second
// (window types go in order of preference) has it draw the close button alone. Qt writes a
// window's types only into a window that exists on the window system, and a dialog gets a new one
// each time it is shown, so they are written again into each.
class ToolbarFirst : public QObject {
  public:
    explicit ToolbarFirst(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
        Write();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) Write();
        return false;
    }

  private:
    void Write() {
        if (!dialog_.internalWinId()) return;
        // Setting the attribute anew is what writes the types.
        dialog_.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
        dialog_.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
    }

    QWidget& dialog_;
};

}  // namespace

void GiveCloseOnlyFrame(QWidget& dialog) {
    // Qt turns these into Motif hints without the minimise and maximise functions and buttons,
    // which most window managers follow.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    new ToolbarFirst(dialog);
}

}  // namespace tv
