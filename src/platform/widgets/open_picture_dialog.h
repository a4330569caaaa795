// The open-picture dialog: Qt's own file dialog, the same on every desktop, with a preview of the
// selected picture and two events around the user's choice.
#pragma once

#include <QFileDialog>

class QCompleter;
class QLabel;
class QLineEdit;

namespace tv {

class OpenPictureDialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit OpenPictureDialog(QWidget* parent = nullptr);

    // Runs the dialog modally. CanClose fires when the user confirms a name; Closed fires at every
    // close, confirmed or cancelled; both before this returns. True when a name was confirmed.
    bool Execute();

    // The confirmed file's full path; the file need not exist.
    QString FileName() const;

  signals:
    // A handler may clear canClose to keep the dialog open.
    void CanClose(bool& canClose);
    void Closed();

  protected:
    void done(int result) override;

  private:
    QLineEdit* NameEdit() const;
    QCompleter* NameCompleter() const;
    void AddPreview();
    void ShowPreview(const QString& path);

    QLabel* previewSize_ = nullptr;
    QLabel* preview_ = nullptr;
};

}  // namespace tv
