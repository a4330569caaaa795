// The save-picture dialog: asks for the name of the picture file to write, a BMP or a PNG file. A
// name typed without an extension gets the chosen type's (".bmp" unless PNG is chosen); an
// existing file is replaced without a question.
#pragma once

#include "platform/widgets/picture_dialog.h"

namespace tv {

class SavePictureDialog : public PictureDialog {
    Q_OBJECT

  public:
    explicit SavePictureDialog(QWidget* parent = nullptr);
};

}  // namespace tv
