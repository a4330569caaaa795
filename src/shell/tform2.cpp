#include "tform2.h"

#include <QCoreApplication>

#include "platform/widgets/window_placement.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    ui.setupUi(this);
    // A tool window floats above the main window, which is where the user looks.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(size());
    // A progress window left on screen must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    tv::CentreOnScreen(*this);
    show();
}

void TForm2::SetProgress(int percent) {
    if (percent == ui.ProgressBar1->value()) return;
    ui.ProgressBar1->setValue(percent);
    // The work runs on this thread: let the window system show the bar and deliver what waits
    // meanwhile (an expose, a close request); whoever runs the work holds the user's input.
    QCoreApplication::processEvents();
}
