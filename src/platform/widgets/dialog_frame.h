// The frame a window manager draws around the program's modal dialogs: a title and a close
// button, nothing to minimise or maximise.
#pragma once

class QWidget;

namespace tv {

// Asks for that frame for a dialog not shown yet. A dialog of fixed size can then be neither
// maximised nor resized; one that may be resized keeps its borders for that.
void GiveCloseOnlyFrame(QWidget& dialog);

}  // namespace tv
