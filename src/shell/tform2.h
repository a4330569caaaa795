// The progress window Form2: a frameless box with a bar, shown while the program is busy.
#pragma once

#include <QWidget>

#include "ui_tform2.h"

namespace tv {
class BoxAboveParent;
}

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    // Shows itself at once, centred on the screen (under Wayland, over its parent as soon as the
    // parent is on screen), and stays up until its user hides it.
    explicit TForm2(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Puts ProgressBar1 at percent and has it on screen before returning, although the caller
    // keeps the event loop waiting until its work is done: the events that wait meanwhile are
    // handled here.
    void SetProgress(int percent);

  private:
    Ui::TForm2 ui;
    tv::BoxAboveParent* placement_ = nullptr;
};
