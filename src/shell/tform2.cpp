#include "tform2.h"

#include <QCoreApplication>

#include "platform/widgets/window_placement.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    ui.setupUi(this);
    setFixedSize(size());
    // A progress window left on screen must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // It floats above the main window, which is where the user looks.
    placement_ = new tv::BoxAboveParent(*this);
    show();
}

void TForm2::setVisible(bool visible) {
    // Until its placement is set up, it is hidden as any widget is.
    if (!placement_ || placement_->MaySetVisible(visible)) QWidget::setVisible(visible);
}

void TForm2::SetProgress(int percent) {
    if (percent == ui.ProgressBar1->value()) return;
    ui.ProgressBar1->setValue(percent);
    // The work runs on this thread: let the window system show the bar and deliver what waits
    // meanwhile (an expose, a close request); whoever runs the work holds the user's input.
    QCoreApplication::processEvents();
}
