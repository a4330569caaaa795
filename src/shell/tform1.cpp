#include "tform1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "busy.h"
#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "drawing/export.h"
#include "drawing/view.h"
#include "map_view.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/widgets/application.h"
#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/guarded_connect.h"
#include "platform/widgets/open_picture_dialog.h"
#include "platform/widgets/save_picture_dialog.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/system_path.h"
#include "platform/widgets/window_placement.h"
#include "program_info.h"
#include "tfabout.h"
#include "tform2.h"
#include "toverview.h"
#include "width_dialog.h"

namespace {

// The folder a list was read from: each entry is that folder, ending in a separator, and a name.
std::string MapDirectory(const tv::TileList& files) {
    if (files.empty()) return {};
    const std::string& entry = files.front();
    return entry.substr(0, entry.rfind('/') + 1);
}

// The name of the folder a list was read from, as the window shows names.
QString MapFolderName(const tv::TileList& files) {
    std::string folder = MapDirectory(files);
    if (folder.ends_with('/')) folder.pop_back();
    return tv::MarkedPath(folder.substr(folder.rfind('/') + 1));
}

// Runs work on the map of files. An error that names no file of its own then names the map's
// folder, so that the user knows which map it concerns; one from outside the program's own errors
// (running out of memory) becomes one of them for that, in the same words.
template <typename Work>
void ConcerningMap(const tv::TileList& files, Work work) {
    try {
        work();
    } catch (tv::Error& error) {
        error.SetFile(MapDirectory(files));
        throw;
    } catch (const std::exception& error) {
        tv::Error named(tv::ErrorMessage(error));
        named.SetFile(MapDirectory(files));
        throw named;
    }
}

// A frame of a 60 Hz screen, in whole milliseconds.
constexpr int kFrameMs = 16;

tv::ViewKey ViewKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return tv::ViewKey::kLeft;
        case Qt::Key_Right:
            return tv::ViewKey::kRight;
        case Qt::Key_Up:
            return tv::ViewKey::kUp;
        case Qt::Key_Down:
            return tv::ViewKey::kDown;
        case Qt::Key_Clear:  // keypad 5 without Num Lock
            return tv::ViewKey::kClear;
        case Qt::Key_Home:
            return tv::ViewKey::kHome;
        case Qt::Key_Delete:
            return tv::ViewKey::kDelete;
        default:
            return tv::ViewKey::kOther;
    }
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      DPict(new tv::OpenPictureDialog(this)),
      SavePictureDialog1(new tv::SavePictureDialog(this)) {
    ui.setupUi(this);
    view_ = new MapView(*ui.centralwidget, this);
    ui.centralwidget->installEventFilter(this);
    caption_ = windowTitle();
    // Besides the menu's own, Ctrl+= for the key that + shares. Ctrl with the keypad's + and -
    // finds these too; the keypad's keys alone are taken in keyPressEvent, as a shortcut never
    // sees the keypad's mark.
    ui.NZoomIn->setShortcuts({QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)),
                              QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal))});
    ui.NZoomOut->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)));
    DPict->setObjectName(QStringLiteral("DPict"));
    SavePictureDialog1->setObjectName(QStringLiteral("SavePictureDialog1"));
    ConnectCommands();
    ShowCaption();
    // The designed size is the window's outer size, frame included.
    tv::CentreOnScreen(*this, size());
    FormCreate();
    // The start-up order: the main window, then the About window, then the progress window.
    FAbout = new TFAbout(this);
    FAbout->setObjectName(QStringLiteral("FAbout"));
    Form2 = new TForm2(this);
    Form2->setObjectName(QStringLiteral("Form2"));
}

void TForm1::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // A window manager may stack the main window over the progress window that was mapped before
    // it, transient or not: the progress window is raised back on top. Hiding and showing it
    // again would race with the window manager, which now and then leaves it hidden.
    if (visible && Form2 && Form2->isVisible()) Form2->raise();
}

void TForm1::ConnectCommands() {
    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        {ui.NFOpen, &TForm1::NFOpenClick},       {ui.NFSaveAs, &TForm1::NFSaveAsClick},
        {ui.NExit, &TForm1::NExitClick},         {ui.DRep, &TForm1::DRepClick},
        {ui.NClr, &TForm1::NClrClick},           {ui.NUp, &TForm1::NUpClick},
        {ui.NDown, &TForm1::NDownClick},         {ui.NLeft, &TForm1::NLeftClick},
        {ui.NRight, &TForm1::NRightClick},       {ui.NCentr, &TForm1::NCentrClick},
        {ui.NAProg, &TForm1::NAProgClick},       {ui.NHelp, &TForm1::NHelpClick},
        {ui.NOverview, &TForm1::NOverviewClick}, {ui.NWidth, &TForm1::NWidthClick},
        {ui.NZoomIn, &TForm1::NZoomInClick},     {ui.NZoomOut, &TForm1::NZoomOutClick},
        {ui.NZoom1, &TForm1::NZoom1Click},
    };
    for (const auto& [item, command] : commands) {
        connect(item, &QAction::triggered, this, [this, command = command] {
            tv::Application::Guard([&] { RunCommand([&] { (this->*command)(); }); });
            FinishCommand();
        });
    }
    tv::ConnectGuarded(ui.centralwidget, &tv::Surface::Exposed, this, &TForm1::FormPaint);
    // Below 1:1 the view fills in as the levels are built.
    tv::ConnectGuarded(view_, &MapView::BuildStep, this, &TForm1::LevelsGrew);
    tv::ConnectGuarded(DPict, &tv::OpenPictureDialog::CanClose, this, &TForm1::DPictCanClose);
    tv::ConnectGuarded(DPict, &tv::OpenPictureDialog::Closed, this, &TForm1::DPictClose);
}

template <typename Command>
void TForm1::RunCommand(Command command) {
    if (commandDepth_ == 0) lastFailure_.clear();
    ++commandDepth_;
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{commandDepth_};
    command();
}

void TForm1::FinishCommand() {
    if (commandDepth_ != 0) return;
    if (closeAsked_) {
        closeAsked_ = false;
        close();
    } else if (exposedWhileBusy_) {
        tv::Application::Guard([&] { FormPaint(); });
    }
}

void TForm1::OpenTile(const std::string& path) {
    tv::Application::Guard([&] {
        const std::string tile = std::filesystem::absolute(path).string();
        DPict->SetDirectoryPath(tile.substr(0, tile.rfind('/') + 1));
        // As the open dialog does: the scan's error is shown, and the list is arranged all the
        // same.
        RunCommand([&] {
            tv::Application::Guard([&] { Scan(tile); });
            ArrangeTiles();
        });
    });
    FinishCommand();
}

void TForm1::Walk() {
    // Whatever a held paint erased is painted over now.
    exposedWhileBusy_ = false;
    // Before any list is loaded there is no last entry for the height rule: nothing to walk.
    if (state_.FileCount() == 0) return;
    tv::Surface& surface = *ui.centralwidget;
    try {
        ConcerningMap(state_.Files.Files(), [&] {
            state_.RowCount = tv::HeightRule(state_.Files.Files(), state_.ColCount);
            if (Overview) Overview->ShowView(view_->Shown(state_));
            view_->Draw(state_);
        });
    } catch (const std::exception& error) {
        surface.Present();  // what was painted before the error stays painted
        // A walk that fails as the last one did, with no choice of the user's in between, says
        // nothing new: every paint of a window whose tile has gone would show it again.
        if (lastFailure_ == error.what()) return;
        lastFailure_ = error.what();
        throw;
    }
    lastFailure_.clear();
    surface.Present();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    tv::Application::Guard([&] {
        FormKeyDown(*event);
        PageKeyDown(*event);
    });
    if (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Plus)
        ui.NZoomIn->trigger();
    else if (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Minus)
        ui.NZoomOut->trigger();
    // The key is not consumed: what the window does with it otherwise still happens.
    QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Mid-task the window stays until the task and its command are done; then it closes, as
    // asked.
    if (busy_) {
        closeAsked_ = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) view_->Cancel();
}

void TForm1::FormCreate() {
    state_.ShiftX = 0;
    state_.ShiftY = 0;
}

void TForm1::FormPaint() {
    // The exposed area has been erased. Mid-task nothing is walked: a list being put in order is
    // not ready, and an error box must not open inside an export. The walk waits for the command
    // to end.
    if (state_.Tag == 0) return;
    if (busy_) {
        exposedWhileBusy_ = true;
        return;
    }
    Walk();
}

void TForm1::FormKeyDown(QKeyEvent& key) {
    if (state_.Tag != 1) return;
    const tv::Surface& surface = *ui.centralwidget;
    RunViewCommand(tv::KeyCommand(ViewKeyOf(key.key()), view_->Settled(state_), view_->Grid(state_),
                                  surface.width(), surface.height()));
}

void TForm1::RunViewCommand(tv::ViewCommand command) {
    switch (command) {
        case tv::ViewCommand::kScrollLeft:
            ui.NLeft->trigger();
            break;
        case tv::ViewCommand::kScrollRight:
            ui.NRight->trigger();
            break;
        case tv::ViewCommand::kScrollUp:
            ui.NUp->trigger();
            break;
        case tv::ViewCommand::kScrollDown:
            ui.NDown->trigger();
            break;
        case tv::ViewCommand::kCentre:
            ui.NCentr->trigger();
            break;
        case tv::ViewCommand::kClear:
            ui.NClr->trigger();
            break;
        case tv::ViewCommand::kNone:
            break;
    }
}

void TForm1::wheelEvent(QWheelEvent* event) {
    if (state_.Tag != 1 || !OnClientArea(event->position())) {
        QMainWindow::wheelEvent(event);
        return;
    }
    event->accept();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const QPoint angle = event->angleDelta();
        const int notches = zoomWheel_.Turn(0, angle.x() + angle.y(), false).up;
        const int step = notches > 0 ? 1 : -1;
        for (int notch = 0; notch < std::abs(notches); ++notch)
            ZoomAbout(view_->NextZoom(step), OnSurface(event->position()));
        return;
    }
    tv::Application::Guard([&] { WheelTurned(*event); });
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || state_.Tag != 1 || !OnClientArea(event->position())) {
        QMainWindow::mousePressEvent(event);
        return;
    }
    event->accept();
    dragAt_ = event->position().toPoint();
    ui.centralwidget->setCursor(Qt::ClosedHandCursor);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    if (!dragAt_) {
        QMainWindow::mouseMoveEvent(event);
        return;
    }
    // The button was let go where this window did not see it.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        EndDrag();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - *dragAt_;
    dragAt_ = at;
    tv::Application::Guard([&] { RunCommand([&] { DragBy(moved); }); });
    FinishCommand();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragAt_ || event->button() != Qt::LeftButton) {
        QMainWindow::mouseReleaseEvent(event);
        return;
    }
    EndDrag();
}

bool TForm1::event(QEvent* event) {
    // A modal window that comes up over this one (an error box, a dialog) takes the pointer, and
    // the button's release with it: the drag ends now.
    if (event->type() == QEvent::WindowBlocked) EndDrag();
    if (event->type() == QEvent::NativeGesture) {
        const auto& gesture = static_cast<const QNativeGestureEvent&>(*event);
        if (GestureTaken(gesture, OnSurface(gesture.position()))) return true;
    }
    return QMainWindow::event(event);
}

tv::ShiftRange TForm1::KeyReach() const {
    return view_->Reach(state_);
}

bool TForm1::OnClientArea(QPointF at) const {
    return ui.centralwidget->geometry().contains(at.toPoint());
}

void TForm1::WheelTurned(const QWheelEvent& wheel) {
    const QPoint angle = wheel.angleDelta();
    const tv::WheelNotches notches =
        wheel_.Turn(angle.x(), angle.y(), wheel.modifiers().testFlag(Qt::ShiftModifier));
    ScrollByNotches(notches.up, tv::ViewKey::kUp, tv::ViewKey::kDown);
    ScrollByNotches(notches.left, tv::ViewKey::kLeft, tv::ViewKey::kRight);
}

void TForm1::ScrollByNotches(int notches, tv::ViewKey forward, tv::ViewKey back) {
    const tv::ViewKey key = notches > 0 ? forward : back;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        const tv::Surface& surface = *ui.centralwidget;
        const tv::ViewCommand command = tv::KeyCommand(
            key, view_->Settled(state_), view_->Grid(state_), surface.width(), surface.height());
        // Refused once, the key stays refused: the rest of the notches have nothing to do.
        if (command == tv::ViewCommand::kNone) break;
        RunViewCommand(command);
    }
}

void TForm1::PageKeyDown(const QKeyEvent& key) {
    if (state_.Tag != 1) return;
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    tv::PageMove move{};
    if (key.key() == Qt::Key_PageDown)
        move = shift ? tv::PageMove::kRight : tv::PageMove::kDown;
    else if (key.key() == Qt::Key_PageUp)
        move = shift ? tv::PageMove::kLeft : tv::PageMove::kUp;
    else
        return;
    const tv::ViewOffsets from = view_->Settled(state_);
    const tv::Surface& surface = *ui.centralwidget;
    const tv::ViewOffsets to = tv::Paged(move, from, KeyReach(), surface.width(), surface.height());
    if (to == from) return;
    state_.ShiftX = to.shiftX;
    state_.ShiftY = to.shiftY;
    // Erased first, so that the part of the window the grid leaves shows no old strips.
    ui.NClr->trigger();
}

void TForm1::DragBy(QPoint moved) {
    const tv::ViewOffsets from = view_->Settled(state_);
    const tv::ViewOffsets to = tv::MovedWithin(from, moved.x(), moved.y(), KeyReach());
    // A press without a move, or a move past the range's end, has nothing new to show.
    if (to == from) return;
    state_.ShiftX = to.shiftX;
    state_.ShiftY = to.shiftY;
    // Clear's erase, then a walk: the strips the grid uncovers do not keep the last step's pixels.
    ui.centralwidget->Invalidate();
}

void TForm1::EndDrag() {
    dragAt_.reset();
    ui.centralwidget->unsetCursor();
}

void TForm1::NFOpenClick() {
    // All the work happens in the dialog's two events.
    DPict->Execute();
}

void TForm1::NFSaveAsClick() {
    // Before any list is loaded there is no grid to save.
    if (state_.FileCount() == 0 || !SavePictureDialog1->Execute()) return;
    ConcerningMap(state_.Files.Files(), [&] {
        tv::PanoramaExport exporter(state_.Files, state_.ColCount, state_.RowCount,
                                    SavePictureDialog1->FilePath());
        const Busy busy(*Form2, busy_);
        exporter.Run([this](int percent) { Form2->SetProgress(percent); });
    });
}

void TForm1::NExitClick() {
    close();
}

void TForm1::DRepClick() {
    // Asked for by the user (not as a scroll's walk) after tiles changed on disk, the scaled-down
    // pictures are built again too.
    if (commandDepth_ == 1 && view_->TilesChanged(state_)) RebuildLevels();
    Walk();
}

void TForm1::NClrClick() {
    ui.centralwidget->Invalidate();
}

void TForm1::Scroll(int32_t& shift, int32_t delta) {
    shift = tv::Shifted(shift, delta);
    ui.DRep->trigger();
}

void TForm1::NUpClick() {
    Scroll(state_.ShiftY, tv::kScrollStep);
}

void TForm1::NDownClick() {
    Scroll(state_.ShiftY, -tv::kScrollStep);
}

void TForm1::NLeftClick() {
    Scroll(state_.ShiftX, tv::kScrollStep);
}

void TForm1::NRightClick() {
    Scroll(state_.ShiftX, -tv::kScrollStep);
}

void TForm1::NCentrClick() {
    state_.ShiftX = 0;
    state_.ShiftY = 0;
    ui.DRep->trigger();
}

void TForm1::NWidthClick() {
    // Before any list is loaded there is no map to size.
    if (state_.FileCount() == 0) return;
    WidthDialog dialog(state_.Files, state_.InferredColCount, state_.ColCount,
                       state_.SuggestedColCount, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    state_.SuggestedColCount = dialog.Suggestion();
    if (!accepted) return;
    state_.ChosenColCount = dialog.ColCount();
    state_.ColCount = *state_.ChosenColCount;
    RebuildLevels();
    // The map takes its new shape as a newly opened one does.
    ui.NCentr->trigger();
    ui.DRep->trigger();
    ui.NClr->trigger();
}

void TForm1::NAProgClick() {
    FAbout->exec();
}

void TForm1::NHelpClick() {
    QFile help(QStringLiteral(":/help.txt"));
    help.open(QIODevice::ReadOnly | QIODevice::Text);
    const ProgramInfo info = ReadProgramInfo();
    QMessageBox box(QMessageBox::Information, ui.NHelp->text(),
                    QStringLiteral("%1 %2\n%3.\n\n%4")
                        .arg(QApplication::applicationName(), QApplication::applicationVersion(),
                             info.description, QString::fromUtf8(help.readAll())),
                    QMessageBox::Ok, this);
    tv::GiveCloseOnlyFrame(box);
    box.exec();
}

void TForm1::NOverviewClick() {
    if (!Overview) {
        Overview = new TOverview(this);
        Overview->setObjectName(QStringLiteral("Overview"));
        tv::ConnectGuarded(Overview, &TOverview::Pointed, this, &TForm1::OverviewPointed);
        connect(
            view_, &MapView::BuildStep, Overview,
            [this](const std::shared_ptr<const tv::PyramidStep>& step) { Overview->Take(*step); });
        connect(view_, &MapView::BuildEnded, Overview, &TOverview::Ended);
        ShowLevelsInOverview();
    }
    if (!Overview->isVisible() && state_.Tag == 1) Overview->ShowView(view_->Shown(state_));
    Overview->show();
    Overview->raise();
    Overview->activateWindow();
}

void TForm1::OverviewPointed(qint64 x, qint64 y) {
    if (state_.Tag != 1) return;
    const tv::ViewOffsets at = tv::Clamped(view_->CentredOn(x, y), KeyReach());
    state_.ShiftX = at.shiftX;
    state_.ShiftY = at.shiftY;
    ui.NClr->trigger();
}

void TForm1::DPictCanClose(bool&) {
    // The dialog always closes.
    Scan(DPict->FilePath());
}

void TForm1::Scan(const std::string& path) {
    // A scan that finds no tiles keeps the list already loaded, and so does a directory that
    // cannot be opened (a name typed into a missing one); a listing that breaks off is an error,
    // shown with the list kept.
    tv::TileScan scan = tv::ScanTiles(tv::DialogText(path));
    ui.LNumber->setText(tv::MarkedPath(scan.number));
    ui.LFileName->setText(tv::MarkedPath(scan.fileName));
    ui.LPathOpen->setText(tv::MarkedPath(scan.directory));
    if (!scan.files.empty()) scanned_ = std::move(scan.files);
}

void TForm1::DPictClose() {
    ArrangeTiles();
}

void TForm1::ArrangeTiles() {
    // The list just scanned, or after a cancel the loaded one again, is put in order and measured
    // aside: the map shown changes only once that has succeeded, so that a name without a number
    // leaves the loaded map exactly as it was rather than mixing the new list with the old width.
    const bool sameList = !scanned_;
    tv::TileList files = sameList ? state_.Files.Files() : std::move(*scanned_);
    scanned_.reset();
    int32_t colCount = 0;
    ConcerningMap(files, [&] {
        // The bar's progress lets the window system paint; nothing is walked until the new map
        // is in place.
        const Busy busy(*Form2, busy_);
        tv::OrderTiles(files, [this](int percent) { Form2->SetProgress(percent); });
        colCount = tv::InferColCount(files);
    });
    state_.Files = tv::NumberedTiles(std::move(files));
    state_.InferredColCount = colCount;
    // The width the user chose holds until another list is opened.
    if (!sameList) {
        state_.ChosenColCount.reset();
        state_.SuggestedColCount.reset();
    }
    state_.ColCount = state_.ChosenColCount.value_or(colCount);
    state_.Tag = 1;
    RebuildLevels();
    ui.NCentr->trigger();
    ui.DRep->trigger();
    ui.NClr->trigger();
}

void TForm1::RebuildLevels() {
    view_->Rebuild(state_);
    if (Overview) ShowLevelsInOverview();
    ShowCaption();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (state_.Tag != 1) return;
    // Below 1:1 a picture smaller than the window stands in its middle, which has moved: drawn
    // afresh. At 1:1 the surface paints only what the window uncovers, as always.
    if (view_->Zoom() < 0 && !busy_) ui.NClr->trigger();
    if (Overview) Overview->ShowView(view_->Shown(state_));
}

void TForm1::ShowCaption() {
    // The items that would do nothing at this scale are greyed.
    const bool loaded = state_.Tag == 1;
    ui.NZoomIn->setEnabled(loaded && view_->NextZoom(1) != view_->Zoom());
    ui.NZoomOut->setEnabled(loaded && view_->NextZoom(-1) != view_->Zoom());
    ui.NZoom1->setEnabled(loaded && view_->Zoom() != 0);
    if (state_.Tag != 1 || view_->Zoom() == 0) {
        setWindowTitle(caption_);
        return;
    }
    setWindowTitle(QStringLiteral("%1 \u2014 %2 \u2014 %3")
                       .arg(MapFolderName(state_.Files.Files()), view_->ScaleText(), caption_));
}

QPointF TForm1::OnSurface(QPointF at) const {
    return ui.centralwidget->mapFrom(this, at);
}

QPointF TForm1::SurfaceCentre() const {
    return {ui.centralwidget->width() / 2.0, ui.centralwidget->height() / 2.0};
}

void TForm1::ZoomAbout(int zoom, QPointF at) {
    if (state_.Tag != 1 || busy_ || zoom == view_->Zoom()) return;
    const QPoint point = at.toPoint();
    view_->ZoomTo(zoom, point.x(), point.y(), state_);
    ShowCaption();
    // Erased first: the picture at another scale covers another part of the surface.
    ui.NClr->trigger();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A pinch goes to the widget under the fingers: the client area.
    if (watched == ui.centralwidget && event->type() == QEvent::NativeGesture) {
        auto& gesture = static_cast<QNativeGestureEvent&>(*event);
        return GestureTaken(gesture, gesture.position());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::GestureTaken(const QNativeGestureEvent& gesture, QPointF at) {
    if (gesture.gestureType() == Qt::BeginNativeGesture ||
        gesture.gestureType() == Qt::EndNativeGesture)
        pinched_ = 0;
    if (gesture.gestureType() != Qt::ZoomNativeGesture || state_.Tag != 1) return false;
    Pinched(gesture.value(), at);
    return true;
}

void TForm1::Pinched(double scale, QPointF at) {
    // A pinch reports its growth step by step; each doubling (or halving) is one zoom step.
    pinched_ += std::log2(1 + scale);
    while (std::abs(pinched_) >= 1) {
        const int step = pinched_ > 0 ? 1 : -1;
        pinched_ -= step;
        tv::Application::Guard([&] { ZoomAbout(view_->NextZoom(step), at); });
    }
}

void TForm1::NZoomInClick() {
    ZoomAbout(view_->NextZoom(1), SurfaceCentre());
}

void TForm1::NZoomOutClick() {
    ZoomAbout(view_->NextZoom(-1), SurfaceCentre());
}

void TForm1::NZoom1Click() {
    ZoomAbout(0, SurfaceCentre());
}

void TForm1::ShowLevelsInOverview() {
    Overview->ShowMap(state_.Levels);
    Overview->Take(view_->Progress());
    if (!view_->Building()) Overview->Ended(view_->Failure());
}

void TForm1::LevelsGrew() {
    // The build's steps come faster than a screen shows them: one walk a frame at most, so that
    // input waits behind no queue of walks.
    if (view_->Zoom() >= 0 || levelsWalkDue_) return;
    levelsWalkDue_ = true;
    QTimer::singleShot(kFrameMs, this, [this] {
        levelsWalkDue_ = false;
        if (view_->Zoom() < 0 && state_.Tag == 1 && !busy_) tv::Application::Guard([&] { Walk(); });
    });
}
