// The About window FAbout: what the program is for and who makes it.
#pragma once

#include <QDialog>

#include "ui_tfabout.h"

class TFAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TFAbout(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OKClick();

    Ui::TFAbout ui;
};
