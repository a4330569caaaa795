#include "tfabout.h"

#include <algorithm>

#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/guarded_connect.h"
#include "platform/widgets/window_placement.h"
#include "program_info.h"

namespace {

// A label is as wide as its text, from its place in the layout, as the window's labels were
// designed: a wider stand-in face or a longer credit must not cut the text off.
void WidenToText(QLabel& label) {
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}

}  // namespace

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    // A fixed frame with the close button only.
    tv::GiveCloseOnlyFrame(*this);
    setAttribute(Qt::WA_QuitOnClose, false);
    const ProgramInfo info = ReadProgramInfo();
    ui.Label1->setText(info.credit);
    ui.Edit1->setText(info.eMail);
    ui.Edit1->setCursorPosition(0);
    ui.RzURLLabel1->setText(info.site);
    for (QLabel* label : {ui.Label1, ui.Label2, ui.Label3, static_cast<QLabel*>(ui.RzURLLabel1)})
        WidenToText(*label);
    tv::ConnectGuarded(ui.OK, &QPushButton::clicked, this, &TFAbout::OKClick);
}

void TFAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    tv::CentreOnScreen(*this);
}

void TFAbout::OKClick() {
    accept();
}
