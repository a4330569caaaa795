// The open-picture dialog: our own file dialog with a preview of the selected picture and two
// events around the user's choice.
#pragma once

#include <string>

#include "platform/widgets/picture_dialog.h"

class QLabel;

namespace tv {

class OpenPictureDialog : public PictureDialog {
    Q_OBJECT

  public:
    explicit OpenPictureDialog(QWidget* parent = nullptr);

    // Runs the dialog modally. CanClose fires when the user confirms a name; Closed fires at every
    // close, confirmed or cancelled; both before this returns. True when a name was confirmed.
    // The confirmed file need not exist.
    bool Execute();

  signals:
    // A handler may clear canClose to keep the dialog open.
    void CanClose(bool& canClose);
    void Closed();

  protected:
    void done(int result) override;

  private:
    void AddPreview();
    void ShowPreview(const std::string& path);

    QLabel* previewSize_ = nullptr;
    QLabel* preview_ = nullptr;
};

}  // namespace tv
