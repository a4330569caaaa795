// Qt's own file dialog, the same on every desktop, run modally for the name of one picture file:
// the base of the open and save dialogs.
#pragma once

#include <QFileDialog>
#include <string>

class QCompleter;
class QLineEdit;

namespace tv {

class PictureDialog : public QFileDialog {
    Q_OBJECT

  public:
    PictureDialog(QWidget* parent, AcceptMode mode);

    // Runs the dialog modally; true when a name was confirmed.
    bool Execute();

    // The confirmed file's full path.
    QString FileName() const;

    // The same as the system's bytes, for opening the file.
    std::string FilePath() const;

    // Starts the next run in directory, given as the system's bytes.
    void SetDirectoryPath(const std::string& directory);

  protected:
    void done(int result) override;

  private:
    QLineEdit* NameEdit() const;
    QCompleter* NameCompleter() const;
};

}  // namespace tv
