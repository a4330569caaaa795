// The picture dialogs' list of one folder: its sub-folders, then its pictures of one type (".bmp"
// files, say), each row with
// its name as the system's bytes and as shown, its size and its date. A folder may hold a hundred
// thousand tiles: the names are listed at once, the sizes and dates looked up for the rows the
// list shows, when it first shows them.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/directory.h"

namespace tv {

class DirectoryModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { kName, kSize, kModified, kColumns };

    DirectoryModel(QIcon folderIcon, QIcon fileIcon, QObject* parent = nullptr);

    // Lists directory (the system's bytes) in place of what was listed: sub-folders first, then
    // the files whose names end in the file ending (".bmp" unless set) in any letter case, hidden
    // ones included, each group in the scan's name order. A folder that cannot be listed lists
    // nothing and says why.
    void Load(const std::string& directory);

    // The ending, with its period, of the files the next Load lists.
    void SetFileEnding(std::string ending) { ending_ = std::move(ending); }

    // Why the folder lists nothing, as the user reads it; empty when it was listed.
    const QString& Problem() const { return problem_; }

    const DirectoryEntry& Entry(int row) const { return entries_[static_cast<size_t>(row)]; }
    const QString& ShownName(int row) const { return shownNames_[static_cast<size_t>(row)]; }
    // The row whose name shows as text, preferring `preferred` where several do (names that
    // differ only in bytes that are not UTF-8); -1 for none.
    int RowShownAs(const QString& text, int preferred) const;
    // The row named by these bytes; -1 for none.
    int RowNamed(const std::string& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const std::optional<EntryDetails>& Details(int row) const;

    QIcon folderIcon_;
    QIcon fileIcon_;
    std::vector<DirectoryEntry> entries_;
    std::vector<QString> shownNames_;  // decoded once: the view asks for them at every paint
    // Each row's size and date once looked up, and whether it has been.
    mutable std::vector<std::optional<EntryDetails>> details_;
    mutable std::vector<bool> lookedUp_;
    std::string directory_;
    std::string ending_ = ".bmp";
    QString problem_;
};

}  // namespace tv
