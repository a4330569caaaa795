// The main window Form1: the menu, the open dialog, the hidden text and picture holders, and
// the program-wide state that the commands work on.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <optional>
#include <string>

#include "drawing/view_moves.h"
#include "map_state.h"
#include "ui_tform1.h"

class MapView;
class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QNativeGestureEvent;
class QWheelEvent;
class TFAbout;
class TForm2;
class TOverview;

namespace tv {
class OpenPictureDialog;
class SavePictureDialog;
}  // namespace tv

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // Creates the main window, then, as the program starts, the hidden About window and the
    // progress window, which shows itself at once.
    explicit TForm1(QWidget* parent = nullptr);

    const MapState& State() const { return state_; }

    // Opens the map of the tile file at path (the system's bytes), as if it had been chosen in
    // the open dialog, which then starts in its folder: for a file handed to the program as it
    // starts (the desktop's "Open with"). A relative path is taken from the current directory.
    void OpenTile(const std::string& path);

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The wheel, and a drag with the left button, on the client area.
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectCommands();
    // Runs a command; one the user chooses shows every error of its walks afresh.
    template <typename Command>
    void RunCommand(Command command);
    // Once the user's command has ended, its error box included: a close asked for while it ran
    // closes the window now; else an area exposed while it held its walks is walked.
    void FinishCommand();
    // Reads the directory of the chosen tile file into the list.
    void Scan(const std::string& path);
    // One walk in view placement onto the client area, shown at once, also when it fails.
    void Walk();
    void Scroll(int32_t& shift, int32_t delta);
    // Runs a view command through its menu item, as a key does.
    void RunViewCommand(tv::ViewCommand command);

    // Moving besides the keys and the menu: the wheel's notches run the arrow keys' commands;
    // the page keys and a drag stay within the offsets those keys reach, and erase as they draw.
    tv::ShiftRange KeyReach() const;
    bool OnClientArea(QPointF at) const;
    void WheelTurned(const QWheelEvent& wheel);
    void ScrollByNotches(int notches, tv::ViewKey forward, tv::ViewKey back);
    // The scale: Ctrl with the wheel or a pinch zooms about the pointer, the menu's commands
    // about the surface's centre; at is a point of the surface.
    void ZoomAbout(int zoom, QPointF at);
    QPointF OnSurface(QPointF inWindow) const;
    QPointF SurfaceCentre() const;
    bool GestureTaken(const QNativeGestureEvent& gesture, QPointF at);
    void Pinched(double scale, QPointF at);
    void ShowCaption();
    // Builds the scaled-down pictures of the map as it now stands, for the view and the overview.
    void RebuildLevels();
    // The overview shows the map's pyramid and its build so far.
    void ShowLevelsInOverview();
    // Below 1:1 the view fills in as the levels are built.
    void LevelsGrew();
    void PageKeyDown(const QKeyEvent& key);
    void DragBy(QPoint moved);
    void EndDrag();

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
    void NWidthClick();
    void NAProgClick();
    void NHelpClick();
    void NOverviewClick();
    void NZoomInClick();
    void NZoomOutClick();
    void NZoom1Click();

    // The overview's pointer: the view is centred on the map's pixel (x, y) within the arrow keys'
    // reach, erased and walked.
    void OverviewPointed(qint64 x, qint64 y);

    // Open dialog events.
    void DPictCanClose(bool& canClose);
    void DPictClose();

    void ArrangeTiles();

    Ui::TForm1 ui;
    tv::OpenPictureDialog* DPict;
    tv::SavePictureDialog* SavePictureDialog1;
    TFAbout* FAbout = nullptr;
    TForm2* Form2 = nullptr;
    TOverview* Overview = nullptr;  // made when first asked for
    MapState state_;
    std::optional<tv::TileList> scanned_;  // a list scanned from the dialog, to be arranged
    MapView* view_;         // the view at any scale, and the hidden Image1 that reads each tile
    QString caption_;       // the window's caption as designed
    int commandDepth_ = 0;  // commands running, the user's own outermost
    bool busy_ = false;     // a list is being put in order or exported: paints do not walk
    bool exposedWhileBusy_ = false;  // an area was erased for a walk that busy_ held back
    bool closeAsked_ = false;        // a close came while busy_: it happens when the command ends
    std::string lastFailure_;        // the error a walk last showed, until a walk succeeds
    tv::Wheel wheel_;
    tv::Wheel zoomWheel_;         // the wheel's notches with Ctrl
    bool levelsWalkDue_ = false;  // a walk for the levels built meanwhile is on its way
    double pinched_ = 0;          // a pinch's zoom not yet made into a whole step, as a power of 2
    std::optional<QPoint> dragAt_;  // in a drag: where the pointer was at its last step
};
