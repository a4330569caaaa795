#include "save_picture_dialog.h"

namespace tv {

SavePictureDialog::SavePictureDialog(QWidget* parent) : PictureDialog(parent, AcceptSave) {
    setWindowTitle(QStringLiteral("Сохранение рисунка"));
    setDefaultSuffix(QStringLiteral("bmp"));
    setOption(DontConfirmOverwrite);
}

}  // namespace tv
