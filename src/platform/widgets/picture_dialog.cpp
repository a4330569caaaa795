#include "picture_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/system_path.h"

namespace tv {

PictureDialog::PictureDialog(QWidget* parent, AcceptMode mode) : QFileDialog(parent) {
    setOption(DontUseNativeDialog);
    GiveCloseOnlyFrame(*this);
    setAcceptMode(mode);
    setNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    // Tile files come from Windows, where T101.BMP and t101.bmp are the same kind of name.
    setFilter(filter() & ~QDir::CaseSensitive);
}

bool PictureDialog::Execute() {
    if (QCompleter* completer = NameCompleter()) completer->setWidget(NameEdit());
    return exec() == Accepted;
}

QString PictureDialog::FileName() const {
    return selectedFiles().value(0);
}

std::string PictureDialog::FilePath() const {
    return SystemPath(FileName());
}

void PictureDialog::SetDirectoryPath(const std::string& directory) {
    setDirectory(ShownPath(directory));
}

void PictureDialog::done(int result) {
    // The next file is most likely beside this one: start there next time, as a typed path
    // leaves the dialog where it was.
    if (result == Accepted) setDirectory(QFileInfo(FileName()).absolutePath());
    QFileDialog::done(result);
    // The name box's completer shows its popup again when a directory it was waiting for has
    // loaded, even after the dialog has closed; there the popup would take every key press meant
    // for the main window. Detached until the next Execute, it offers nothing.
    if (QCompleter* completer = NameCompleter()) {
        completer->popup()->hide();
        completer->setWidget(nullptr);
    }
}

QLineEdit* PictureDialog::NameEdit() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QCompleter* PictureDialog::NameCompleter() const {
    const QLineEdit* edit = NameEdit();
    return edit ? edit->completer() : nullptr;
}

}  // namespace tv
