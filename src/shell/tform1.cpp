#include "tform1.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <exception>

#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_connect.h"
#include "platform/widgets/open_picture_dialog.h"
#include "platform/widgets/window_placement.h"
#include "program_info.h"
#include "tfabout.h"
#include "tform2.h"

namespace {

QString FromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), DPict(new tv::OpenPictureDialog(this)) {
    ui.setupUi(this);
    DPict->setObjectName(QStringLiteral("DPict"));
    ui.centralwidget->installEventFilter(this);
    ConnectCommands();
    tv::CentreOnScreen(*this);
    FormCreate();
    // The start-up order: the main window, then the About window, then the progress window.
    FAbout = new TFAbout(this);
    FAbout->setObjectName(QStringLiteral("FAbout"));
    // The progress window stays above the main window as its transient, which needs the main
    // window to exist on the window system before the progress window shows.
    winId();
    Form2 = new TForm2(this);
    Form2->setObjectName(QStringLiteral("Form2"));
}

void TForm1::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // A window manager may stack the main window over the progress window that was mapped before
    // it, transient or not; mapping the progress window again puts it back on top.
    if (visible && Form2 && Form2->isVisible()) {
        Form2->hide();
        Form2->show();
    }
}

void TForm1::ConnectCommands() {
    using tv::ConnectGuarded;
    ConnectGuarded(ui.NFOpen, &QAction::triggered, this, &TForm1::NFOpenClick);
    ConnectGuarded(ui.NFSaveAs, &QAction::triggered, this, &TForm1::NFSaveAsClick);
    ConnectGuarded(ui.NExit, &QAction::triggered, this, &TForm1::NExitClick);
    ConnectGuarded(ui.DRep, &QAction::triggered, this, &TForm1::DRepClick);
    ConnectGuarded(ui.NClr, &QAction::triggered, this, &TForm1::NClrClick);
    ConnectGuarded(ui.NUp, &QAction::triggered, this, &TForm1::NUpClick);
    ConnectGuarded(ui.NDown, &QAction::triggered, this, &TForm1::NDownClick);
    ConnectGuarded(ui.NLeft, &QAction::triggered, this, &TForm1::NLeftClick);
    ConnectGuarded(ui.NRight, &QAction::triggered, this, &TForm1::NRightClick);
    ConnectGuarded(ui.NCentr, &QAction::triggered, this, &TForm1::NCentrClick);
    ConnectGuarded(ui.NAProg, &QAction::triggered, this, &TForm1::NAProgClick);
    ConnectGuarded(ui.NHelp, &QAction::triggered, this, &TForm1::NHelpClick);
    ConnectGuarded(DPict, &tv::OpenPictureDialog::CanClose, this, &TForm1::DPictCanClose);
    ConnectGuarded(DPict, &tv::OpenPictureDialog::Closed, this, &TForm1::DPictClose);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    tv::Application::Guard([&] { FormKeyDown(*event); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The client area is the window's canvas: its paint event is the window's.
    if (watched == ui.centralwidget && event->type() == QEvent::Paint)
        tv::Application::Guard([&] { FormPaint(); });
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate() {
    state_.ShiftX = 0;
    state_.ShiftY = 0;
}

void TForm1::FormPaint() {}

void TForm1::FormKeyDown(QKeyEvent&) {}

void TForm1::NFOpenClick() {
    // All the work happens in the dialog's two events.
    DPict->Execute();
}

void TForm1::NFSaveAsClick() {}

void TForm1::NExitClick() {
    close();
}

void TForm1::DRepClick() {}

void TForm1::NClrClick() {}

void TForm1::NUpClick() {}

void TForm1::NDownClick() {}

void TForm1::NLeftClick() {}

void TForm1::NRightClick() {}

void TForm1::NCentrClick() {}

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
    box.exec();
}

void TForm1::DPictCanClose(bool&) {
    // The dialog always closes. A scan that finds no tiles keeps the list already loaded, and so
    // does a directory that cannot be opened (a name typed into a missing one); a listing that
    // breaks off is an error, shown with the list kept.
    tv::TileScan scan = tv::ScanTiles(tv::DialogText(DPict->FileName().toStdString()));
    ui.LNumber->setText(FromStd(scan.number));
    ui.LFileName->setText(FromStd(scan.fileName));
    ui.LPathOpen->setText(FromStd(scan.directory));
    if (!scan.files.empty()) state_.Files = std::move(scan.files);
}

void TForm1::DPictClose() {
    ArrangeTiles();
}

void TForm1::ArrangeTiles() {
    Form2->show();
    try {
        tv::OrderTiles(state_.Files, [this](int percent) { Form2->SetProgress(percent); });
        state_.ColCount = tv::InferColCount(state_.Files);
    } catch (const std::exception&) {
        // The program is no longer busy, whatever the error.
        Form2->hide();
        throw;
    }
    Form2->hide();
    state_.Tag = 1;
    ui.NCentr->trigger();
    ui.DRep->trigger();
    ui.NClr->trigger();
}
