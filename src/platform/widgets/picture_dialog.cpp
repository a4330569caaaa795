#include "picture_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/directory_model.h"
#include "platform/widgets/folder_path.h"
#include "platform/widgets/system_path.h"
#include "platform/widgets/window_placement.h"

namespace tv {

namespace {

constexpr QSize kDialogSize(640, 400);

enum GridColumn { kLabels, kFields, kButtons, kSide };
enum GridRow { kFolderRow, kListRow, kMessageRow, kNameRow, kFilterRow };

QToolButton* ToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

// Room for the widest size and date the list shows; the name takes the rest. Measured from
// samples rather than from the rows, which may be a hundred thousand.
void SizeColumns(QTreeView& list) {
    QHeaderView& header = *list.header();
    header.setStretchLastSection(false);
    header.setSectionsClickable(false);
    header.setSectionsMovable(false);
    header.setSectionResizeMode(DirectoryModel::kName, QHeaderView::Stretch);
    const QFontMetrics metrics = list.fontMetrics();
    // The cell's margins on both sides, and two digits' room between the columns.
    const int padding = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        metrics.horizontalAdvance(QStringLiteral("00"));
    header.resizeSection(DirectoryModel::kSize,
                         metrics.horizontalAdvance(QStringLiteral("1 023 байты")) + padding);
    header.resizeSection(DirectoryModel::kModified,
                         metrics.horizontalAdvance(QStringLiteral("30.12.2099 23:59")) + padding);
}

QLabel* FieldLabel(QWidget* parent, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

PictureDialog::PictureDialog(QWidget* parent, const QString& title, const QString& acceptText)
    : QDialog(parent),
      model_(new DirectoryModel(style()->standardIcon(QStyle::SP_DirIcon),
                                style()->standardIcon(QStyle::SP_FileIcon), this)),
      list_(new QTreeView(this)),
      message_(new QLabel(this)),
      nameEdit_(new QLineEdit(this)),
      typeBox_(new QComboBox(this)) {
    GiveCloseOnlyFrame(*this);
    setWindowTitle(title);
    setSizeGripEnabled(true);

    list_->setObjectName(QStringLiteral("fileList"));
    list_->setModel(model_);
    // A tile folder holds thousands of entries: rows of one height are laid out without asking
    // each row for its size.
    list_->setUniformRowHeights(true);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SizeColumns(*list_);
    list_->installEventFilter(this);
    connect(list_, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { ActivateRow(index.row()); });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PictureDialog::ShowCurrent);

    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();

    nameEdit_->setObjectName(QStringLiteral("fileNameEdit"));
    connect(nameEdit_, &QLineEdit::textEdited, this, [this] { nameFromList_ = false; });

    typeBox_->setObjectName(QStringLiteral("fileTypeCombo"));
    typeBox_->addItem(QStringLiteral("Bitmaps (*.bmp)"));
    connect(typeBox_, &QComboBox::currentIndexChanged, this, &PictureDialog::ChooseType);

    auto* accept = new QPushButton(acceptText, this);
    accept->setObjectName(QStringLiteral("acceptButton"));
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &PictureDialog::Confirm);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("rejectButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Папка:"), this), kFolderRow, kLabels);
    grid->addWidget(FolderRow(), kFolderRow, kFields, 1, 2);
    grid->addWidget(list_, kListRow, kLabels, 1, 3);
    grid->addWidget(message_, kMessageRow, kLabels, 1, 3);
    grid->addWidget(FieldLabel(this, QStringLiteral("&Имя файла:"), nameEdit_), kNameRow, kLabels);
    grid->addWidget(nameEdit_, kNameRow, kFields);
    grid->addWidget(accept, kNameRow, kButtons);
    grid->addWidget(FieldLabel(this, QStringLiteral("&Тип файлов:"), typeBox_), kFilterRow,
                    kLabels);
    grid->addWidget(typeBox_, kFilterRow, kFields);
    grid->addWidget(cancel, kFilterRow, kButtons);
    grid->setRowStretch(kListRow, 1);
    grid->setColumnStretch(kFields, 1);

    // The list comes just before the name box, as in the usual file dialogs: Shift+Tab from the
    // name box reaches it, the only way by keyboard to a name that cannot be typed.
    setTabOrder(upButton_, homeButton_);
    setTabOrder(homeButton_, list_);
    setTabOrder(list_, nameEdit_);
    setTabOrder(nameEdit_, typeBox_);
    setTabOrder(typeBox_, accept);
    setTabOrder(accept, cancel);
    resize(kDialogSize);
}

QWidget* PictureDialog::FolderRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    folderEdit_ = new QLineEdit(row);
    folderEdit_->setObjectName(QStringLiteral("folder"));
    folderEdit_->setReadOnly(true);
    folderEdit_->setFocusPolicy(Qt::ClickFocus);
    upButton_ = ToolButton(this, "upButton", QStyle::SP_FileDialogToParent,
                           QStringLiteral("На уровень вверх"));
    homeButton_ =
        ToolButton(this, "homeButton", QStyle::SP_DirHomeIcon, QStringLiteral("Домашняя папка"));
    connect(upButton_, &QToolButton::clicked, this, &PictureDialog::GoUp);
    connect(homeButton_, &QToolButton::clicked, this, [this] { EnterFolder(HomeFolder()); });
    line->addWidget(folderEdit_, 1);
    line->addWidget(upButton_);
    line->addWidget(homeButton_);
    return row;
}

void PictureDialog::AddFileType(const QString& caption, std::string ending) {
    endings_.push_back(std::move(ending));
    typeBox_->addItem(caption);
}

void PictureDialog::ChooseType(int index) {
    if (index < 0) return;
    model_->SetFileEnding(endings_[static_cast<size_t>(index)]);
    // The folder is listed again for the new type; before the first run there is none yet.
    if (!folder_.empty() && isVisible()) EnterFolder(folder_);
}

void PictureDialog::AddSidePanel(QWidget* panel) {
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(panel, kListRow, kSide);
}

bool PictureDialog::Execute() {
    filePath_.clear();
    nameEdit_->clear();
    nameFromList_ = false;
    // It opens on the first type each time, so that a bare name gets the first type's ending
    // unless another type is chosen for this very file.
    typeBox_->setCurrentIndex(0);
    EnterFolder(folder_.empty() ? CurrentFolder() : folder_);
    nameEdit_->setFocus();
    return exec() == Accepted;
}

void PictureDialog::SetDirectoryPath(const std::string& directory) {
    folder_ = Resolve(CurrentFolder(), directory);
}

void PictureDialog::EnterFolder(const std::string& folder, const std::string& selectName) {
    folder_ = folder;
    model_->Load(folder_);
    folderEdit_->setText(MarkedPath(folder_));
    upButton_->setEnabled(folder_ != "/");
    message_->setText(model_->Problem());
    message_->setVisible(!model_->Problem().isEmpty());
    if (nameFromList_) PutName({});
    emit CurrentFileChanged({});
    // Coming up from a folder, the list shows where it was.
    if (const int row = selectName.empty() ? -1 : model_->RowNamed(selectName); row >= 0) {
        const QModelIndex index = model_->index(row, DirectoryModel::kName);
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    }
}

void PictureDialog::GoUp() {
    if (folder_ != "/") EnterFolder(ParentPath(folder_), LastName(folder_));
}

void PictureDialog::PutName(const QString& name) {
    nameEdit_->setText(name);
    nameFromList_ = !name.isEmpty();
}

void PictureDialog::ShowCurrent(const QModelIndex& current) {
    if (!current.isValid()) {
        emit CurrentFileChanged({});
        return;
    }
    const DirectoryEntry& entry = model_->Entry(current.row());
    // A file's name always goes into the box; a folder's does not overwrite a typed name (the
    // name to save under, say, while the user looks for its folder).
    if (!entry.isDirectory || nameFromList_ || nameEdit_->text().isEmpty())
        PutName(model_->ShownName(current.row()));
    emit CurrentFileChanged(entry.isDirectory ? std::string() : JoinName(folder_, entry.name));
}

void PictureDialog::ActivateRow(int row) {
    const DirectoryEntry& entry = model_->Entry(row);
    if (entry.isDirectory) {
        EnterFolder(JoinName(folder_, entry.name));
        return;
    }
    PutName(model_->ShownName(row));
    Confirm();
}

void PictureDialog::Confirm() {
    const QString text = nameEdit_->text();
    if (text.isEmpty()) return;
    // The name of a listed entry as shown stands for that entry's own bytes, which need not be
    // UTF-8; anything else is typed text.
    const int row = model_->RowShownAs(text, list_->currentIndex().row());
    std::string path =
        row >= 0 ? JoinName(folder_, model_->Entry(row).name) : Resolve(folder_, SystemPath(text));
    if (IsFolder(path)) {
        // The folder's name or path has done its work: the box is free for a file's.
        PutName({});
        EnterFolder(CleanPath(path));
        return;
    }
    if (addEnding_ && LastName(path).find('.') == std::string::npos)
        path += endings_[static_cast<size_t>(typeBox_->currentIndex())];
    filePath_ = path;
    accept();
}

void PictureDialog::done(int result) {
    // The next file is most likely beside this one: the next run starts there. A name typed into
    // a folder that does not exist leaves the run where it was.
    if (result == Accepted) {
        if (const std::string folder = ParentPath(filePath_); IsFolder(folder)) folder_ = folder;
    }
    QDialog::done(result);
}

void PictureDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

bool PictureDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter in the list acts on its current row only, not on the dialog's default button.
            if (list_->currentIndex().isValid()) ActivateRow(list_->currentIndex().row());
            return true;
        case Qt::Key_Backspace:
            GoUp();
            return true;
        default:
            return false;
    }
}

}  // namespace tv
