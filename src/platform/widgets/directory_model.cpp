/*
 * Holds one folder's filtered listing as a table model for Qt views. Load reads and sorts the
 * entries, decodes each name once into shownNames_, and swaps in all per-row vectors between
 * beginResetModel and endResetModel, so they always have the same length. data serves names, icons
 * and alignment straight from these vectors. Sizes and dates go through Details, which looks each
 * row up on its first request and caches the result.
 */
#include "directory_model.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "platform/widgets/folder_path.h"
#include "platform/widgets/system_path.h"

namespace tv {

namespace {

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether name ends in ending, letters compared in any case.
bool HasEnding(std::string_view name, std::string_view ending) {
    // Only ASCII letters are folded: ".BMP" matches ".bmp", but other bytes must be equal. An
    // empty ending matches every name.
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - ending.size(),
                      [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

bool FolderFirstThenNameLess(const DirectoryEntry& a, const DirectoryEntry& b) {
    // Folders sort before files; within each group NameLess decides.
    if (a.isDirectory != b.isDirectory) return a.isDirectory;
    return NameLess(a.name, b.name);
}

// The interface speaks Russian whatever the system's language.
const QLocale& Russian() {
    // Built on first call and kept for the rest of the program.
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

QString ProblemText(const std::string& directory, const DirectoryListing& listing) {
    // An error code of 0 means the folder was listed, so no problem is shown.
    if (listing.error == 0) return {};
    // The folder named as the dialog shows it.
    const std::string shown = MarkedPath(directory).toStdString();
    // openFailed picks which error's wording is used; the message then goes through ErrorBoxText,
    // as the error box does.
    const std::string message = listing.openFailed ? EDirOpenError(shown, listing.error).what()
                                                   : EDirReadError(shown, listing.error).what();
    return QString::fromStdString(ErrorBoxText(message));
}

}  // namespace

DirectoryModel::DirectoryModel(QIcon folderIcon, QIcon fileIcon, QObject* parent)
    : QAbstractTableModel(parent),
      folderIcon_(std::move(folderIcon)),
      fileIcon_(std::move(fileIcon)) {}

void DirectoryModel::Load(const std::string& directory) {
    // Sub-folders, to go through, and the pictures of the type asked for.
    DirectoryListing listing =
        ListDirectory(directory, [this](std::string_view name, bool isDirectory) {
            return isDirectory || HasEnding(name, ending_);
        });
    std::sort(listing.entries.begin(), listing.entries.end(), FolderFirstThenNameLess);
    std::vector<QString> shown;
    shown.reserve(listing.entries.size());
    for (const DirectoryEntry& entry : listing.entries) shown.push_back(MarkedName(entry.name));

    // Everything is read and sorted before the reset starts, so views never see the vectors half
    // replaced.
    beginResetModel();
    directory_ = directory;
    entries_ = std::move(listing.entries);
    shownNames_ = std::move(shown);
    // Details start unknown; each row is looked up only when data first asks for it.
    details_.assign(entries_.size(), std::nullopt);
    lookedUp_.assign(entries_.size(), false);
    problem_ = ProblemText(directory, listing);
    endResetModel();
}

const std::optional<EntryDetails>& DirectoryModel::Details(int row) const {
    const auto at = static_cast<size_t>(row);
    // A lookup that finds nothing is cached too, through lookedUp_, so a failing row is not looked
    // up again. row is not checked here; data checks it first.
    if (!lookedUp_[at]) {
        details_[at] = LookUpEntry(JoinName(directory_, entries_[at].name));
        lookedUp_[at] = true;
    }
    return details_[at];
}

int DirectoryModel::RowShownAs(const QString& text, int preferred) const {
    // The preferred row wins when it matches; otherwise the first match in list order is taken.
    if (preferred >= 0 && preferred < rowCount() && ShownName(preferred) == text) return preferred;
    const auto found = std::find(shownNames_.begin(), shownNames_.end(), text);
    return found == shownNames_.end() ? -1 : static_cast<int>(found - shownNames_.begin());
}

int DirectoryModel::RowNamed(const std::string& name) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(),
                     [&](const DirectoryEntry& entry) { return entry.name == name; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

int DirectoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int DirectoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant DirectoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const DirectoryEntry& entry = Entry(index.row());
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case kName:
                    return ShownName(index.row());
                case kSize:
                    // Folders show no size, and a row whose lookup failed shows neither size nor
                    // date. Only the first Details call for a row does the lookup.
                    if (entry.isDirectory || !Details(index.row())) return {};
                    return Russian().formattedDataSize(Details(index.row())->size, 1,
                                                       QLocale::DataSizeTraditionalFormat);
                case kModified:
                    if (!Details(index.row())) return {};
                    return Russian().toString(
                        QDateTime::fromSecsSinceEpoch(Details(index.row())->modified),
                        QLocale::ShortFormat);
                default:
                    return {};
            }
        case Qt::DecorationRole:
            if (index.column() != kName) return {};
            return entry.isDirectory ? folderIcon_ : fileIcon_;
        case Qt::TextAlignmentRole:
            if (index.column() != kSize) return {};
            // Only the size column is right-aligned.
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant DirectoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the column titles are given; rows have no header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kName:
            return QStringLiteral("Имя");
        case kSize:
            return QStringLiteral("Размер");
        case kModified:
            return QStringLiteral("Дата изменения");
        default:
            return {};
    }
}

}  // namespace tv
