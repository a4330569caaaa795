// A file dialog of our own, run modally for the name of one picture file: the base of the open
// and save dialogs. It lists one folder at a time by the system's bytes, so a folder or a file
// whose name is not UTF-8 (a map unpacked from a Windows archive) is listed, entered and chosen
// exactly; names become text only to be shown.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QToolButton;
class QTreeView;

namespace tv {

class DirectoryModel;

class PictureDialog : public QDialog {
    Q_OBJECT

  public:
    // title is the window's, acceptText the confirming button's caption.
    PictureDialog(QWidget* parent, const QString& title, const QString& acceptText);

    // Runs the dialog modally, from the folder where the last run ended (the current folder
    // before the first); true when a name was confirmed.
    bool Execute();

    // The confirmed path as the system's bytes: the folder's, then the name's.
    const std::string& FilePath() const { return filePath_; }

    // Starts the next run in directory, given as the system's bytes (a relative one is taken from
    // the current folder).
    void SetDirectoryPath(const std::string& directory);

  signals:
    // The file now current in the list, as the system's bytes; empty for a folder or none.
    void CurrentFileChanged(const std::string& path);

  protected:
    // Adds a file type to choose below the name box, after "Bitmaps (*.bmp)": caption as the
    // list shows it, ending with its period. The list shows the chosen type's files.
    void AddFileType(const QString& caption, std::string ending);
    // A name confirmed without an extension then gets the chosen type's ending.
    void AddTypeEndingToBareNames() { addEnding_ = true; }
    // Puts a panel to the right of the list.
    void AddSidePanel(QWidget* panel);

    void done(int result) override;
    // Shown in the middle of the screen, where the program's other windows stand.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* FolderRow();
    void EnterFolder(const std::string& folder, const std::string& selectName = {});
    void GoUp();
    void ShowCurrent(const QModelIndex& current);
    void PutName(const QString& name);
    void ActivateRow(int row);
    void Confirm();
    void ChooseType(int index);

    DirectoryModel* model_;
    QLineEdit* folderEdit_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* homeButton_ = nullptr;
    QTreeView* list_;
    QLabel* message_;
    QLineEdit* nameEdit_;
    QComboBox* typeBox_;
    std::string folder_;  // the folder listed, cleaned; empty before the first run
    std::string filePath_;
    std::vector<std::string> endings_{".bmp"};  // each file type's, in the type box's order
    bool addEnding_ = false;
    // Whether the name box holds what the list put there rather than what the user typed: a
    // folder picked in the list replaces the one but not the other.
    bool nameFromList_ = false;
};

}  // namespace tv
