#include "save_picture_dialog.h"

namespace tv {

SavePictureDialog::SavePictureDialog(QWidget* parent)
    : PictureDialog(parent, QStringLiteral("Сохранение рисунка"), QStringLiteral("Сохранить")) {
    AddFileType(QStringLiteral("PNG (*.png)"), ".png");
    AddTypeEndingToBareNames();
}

}  // namespace tv
