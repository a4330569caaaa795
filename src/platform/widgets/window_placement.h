// Window placement shared by the forms. A window manager's frame is known only once it has framed
// the window, after mapping it, so a placement is made at once with the frame known then and, if
// the window is not framed yet, made again as soon as it is.
#pragma once

#include <QSize>

class QWidget;

namespace tv {

// Moves a top-level window so that it stands, frame included, in the middle of its screen's
// available area.
void CentreOnScreen(QWidget& window);

// Gives a top-level window the outer size `outer`, frame included, and centres it as the other
// overload does.
void CentreOnScreen(QWidget& window, QSize outer);

}  // namespace tv
