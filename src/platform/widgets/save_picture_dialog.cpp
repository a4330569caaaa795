#include "save_picture_dialog.h"

namespace tv {

SavePictureDialog::SavePictureDialog(QWidget* parent)
    : PictureDialog(parent, QStringLiteral("Сохранение рисунка"), QStringLiteral("Сохранить")) {
    AddFileType(QStringLiteral("PNG (*.png)"), ".png");
    // The map as a zoomable page, its tiles in a folder beside it (drawing/web_page.h).
    AddFileType(QStringLiteral("Веб-страница (*.html)"), ".html");
    AddTypeEndingToBareNames();
}

}  // namespace tv
