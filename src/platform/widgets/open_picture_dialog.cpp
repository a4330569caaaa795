#include "open_picture_dialog.h"

#include "platform/errors.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tv {

namespace {

constexpr int kPreviewSide = 160;
constexpr QSize kDialogSize(820, 440);

}  // namespace

OpenPictureDialog::OpenPictureDialog(QWidget* parent) : QFileDialog(parent) {
    setOption(DontUseNativeDialog);
    setAcceptMode(AcceptOpen);
    // Any name is accepted, whether or not it exists: the directory is what counts.
    setFileMode(AnyFile);
    setNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    // Tile files come from Windows, where T101.BMP and t101.bmp are the same kind of name.
    setFilter(filter() & ~QDir::CaseSensitive);
    AddPreview();
    // Room for the list's name, size and date columns beside the preview.
    resize(kDialogSize);
    connect(this, &QFileDialog::currentChanged, this, &OpenPictureDialog::ShowPreview);
}

bool OpenPictureDialog::Execute() {
    if (QCompleter* completer = NameCompleter()) completer->setWidget(NameEdit());
    const int result = exec();
    emit Closed();
    return result == Accepted;
}

QString OpenPictureDialog::FileName() const {
    return selectedFiles().value(0);
}

void OpenPictureDialog::done(int result) {
    if (result == Accepted) {
        bool canClose = true;
        emit CanClose(canClose);
        if (!canClose) return;
        // The next map is most likely beside this one: open there next time, as a typed path
        // leaves the dialog where it was.
        setDirectory(QFileInfo(FileName()).absolutePath());
    }
    QFileDialog::done(result);
    // The name box's completer shows its popup again when a directory it was waiting for has
    // loaded, even after the dialog has closed; there the popup would take every key press meant
    // for the main window. Detached until the next Execute, it offers nothing.
    if (QCompleter* completer = NameCompleter()) {
        completer->popup()->hide();
        completer->setWidget(nullptr);
    }
}

QLineEdit* OpenPictureDialog::NameEdit() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QCompleter* OpenPictureDialog::NameCompleter() const {
    const QLineEdit* edit = NameEdit();
    return edit ? edit->completer() : nullptr;
}

void OpenPictureDialog::AddPreview() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("preview"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    previewSize_ = new QLabel(panel);
    previewSize_->setAlignment(Qt::AlignCenter);
    preview_ = new QLabel(panel);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    column->addWidget(previewSize_);
    column->addWidget(preview_);
    column->addStretch();
    // Qt's own dialog lays out its parts in a grid whose second row holds the file list.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(panel, 1, 3);
    ShowPreview(QString());
}

namespace {

// The picture as the map will show it: read by our own reader, so a file the map cannot draw
// shows no preview either.
QImage ReadPreview(const QString& path, BmpReader& reader, Bitmap& bitmap) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return {};
    try {
        reader.Load(path.toStdString(), bitmap);
    } catch (const Error&) {
        return {};
    }
    if (bitmap.Empty()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace

void OpenPictureDialog::ShowPreview(const QString& path) {
    const QImage picture = ReadPreview(path, reader_, bitmap_);
    if (picture.isNull()) {
        previewSize_->setText(QStringLiteral("(нет)"));
        preview_->clear();
        return;
    }
    previewSize_->setText(QStringLiteral("(%1 x %2)").arg(picture.width()).arg(picture.height()));
    const QSize room = preview_->contentsRect().size();
    const QImage shown = picture.width() > room.width() || picture.height() > room.height()
                             ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    preview_->setPixmap(QPixmap::fromImage(shown));
}

}  // namespace tv
