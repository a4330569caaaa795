#include "open_picture_dialog.h"

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

namespace {

constexpr int kPreviewSide = 160;
constexpr QSize kDialogSize(820, 440);

// Tiles are 64 x 32. A picture of up to a million pixels decodes in a few milliseconds into
// 4 MiB; a larger one shows its size and no picture.
constexpr int64_t kMaxPreviewPixels = int64_t{1024} * 1024;
// Such a picture at 32 bits per pixel with room for any headers and colour table: a larger file
// holds more than a picture we preview, and reading it would stall the dialog.
constexpr size_t kMaxPreviewFileBytes = size_t{kMaxPreviewPixels} * 4 + size_t{64} * 1024;

}  // namespace

// Any name is accepted, whether or not it exists: the directory is what counts.
OpenPictureDialog::OpenPictureDialog(QWidget* parent)
    : PictureDialog(parent, QStringLiteral("Открыть"), QStringLiteral("Открыть")) {
    AddPreview();
    // Room for the list's name, size and date columns beside the preview.
    resize(kDialogSize);
    connect(this, &PictureDialog::CurrentFileChanged, this, &OpenPictureDialog::ShowPreview);
}

bool OpenPictureDialog::Execute() {
    const bool confirmed = PictureDialog::Execute();
    emit Closed();
    return confirmed;
}

void OpenPictureDialog::done(int result) {
    if (result == Accepted) {
        bool canClose = true;
        emit CanClose(canClose);
        if (!canClose) return;
    }
    PictureDialog::done(result);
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
    AddSidePanel(panel);
    ShowPreview({});
}

namespace {

struct Preview {
    QString size;    // "(W x H)", or "(нет)" for a file we do not read
    QImage picture;  // scaled to the room it has; null when there is nothing to show
};

Preview NoPreview() {
    return {QStringLiteral("(нет)"), {}};
}

// Only the headers of a picture too large to preview are read: the preview decodes on the UI
// thread and keeps nothing but what it shows.
bool TooLargeToPreview(const BmpProbe& probe) {
    return int64_t{probe.width} * probe.height > kMaxPreviewPixels ||
           probe.fileBytes > kMaxPreviewFileBytes;
}

// The picture as the map will show it: read by our own reader, so a file the map cannot draw
// shows no preview either.
Preview ReadPreview(const std::string& file, QSize room) {
    if (file.empty()) return NoPreview();
    try {
        const BmpProbe probe = BmpReader::Probe(file);
        if (probe.width == 0) return NoPreview();  // an empty file is an empty picture
        Preview preview{QStringLiteral("(%1 x %2)").arg(probe.width).arg(probe.height), {}};
        if (TooLargeToPreview(probe)) return preview;
        BmpReader reader;
        Bitmap bitmap;
        reader.Load(file, bitmap);
        if (bitmap.Empty()) return NoPreview();
        const QImage read(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(),
                          bitmap.Height(), static_cast<qsizetype>(bitmap.Width()) * 4,
                          QImage::Format_RGB32);
        // Both give an image of its own: the bitmap and the reader's buffer go with this call.
        preview.picture = read.width() > room.width() || read.height() > room.height()
                              ? read.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : read.copy();
        return preview;
    } catch (const Error&) {
        return NoPreview();
    }
}

}  // namespace

void OpenPictureDialog::ShowPreview(const std::string& path) {
    const Preview preview = ReadPreview(path, preview_->contentsRect().size());
    previewSize_->setText(preview.size);
    if (preview.picture.isNull())
        preview_->clear();
    else
        preview_->setPixmap(QPixmap::fromImage(preview.picture));
}

}  // namespace tv
