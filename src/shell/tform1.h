// The main window Form1: the menu, the open dialog, the hidden text and picture holders, and
// the program-wide state that the commands work on.
#pragma once

#include <QMainWindow>

#include "map_state.h"
#include "ui_tform1.h"

class QKeyEvent;
class TFAbout;
class TForm2;

namespace tv {
class OpenPictureDialog;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // Creates the main window, then, as the program starts, the hidden About window and the
    // progress window, which shows itself at once.
    explicit TForm1(QWidget* parent = nullptr);

    const MapState& State() const { return state_; }

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectCommands();

    // Window events.
    void FormCreate();
    void FormPaint();
    void FormKeyDown(QKeyEvent& key);

    // Menu commands.
    void NFOpenClick();
    void NFSaveAsClick();
    void NExitClick();
    void DRepClick();
    void NClrClick();
    void NUpClick();
    void NDownClick();
    void NLeftClick();
    void NRightClick();
    void NCentrClick();
    void NAProgClick();
    void NHelpClick();

    // Open dialog events.
    void DPictCanClose(bool& canClose);
    void DPictClose();

    void ArrangeTiles();

    Ui::TForm1 ui;
    tv::OpenPictureDialog* DPict;
    TFAbout* FAbout = nullptr;
    TForm2* Form2 = nullptr;
    MapState state_;
};
