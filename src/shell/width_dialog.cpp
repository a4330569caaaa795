/*
 * Builds the width dialog in code: a label with the width inferred from the tile numbers, a label
 * and Take button for the width the pictures suggest, and a spin box for the width chosen. A
 * suggestion passed in is shown at once; without one a WidthSuggester works it out and its
 * Suggested or Failed signal later fills the label. Closing the dialog in any way goes through
 * done, which cancels the suggester, and TakeSuggestion copies the suggestion into the spin box
 * before accepting.
 */
#include "width_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/window_placement.h"
#include "width_suggester.h"

namespace {

// A width of 0 or less means the numbers give none, and a text saying so is shown instead of a
// number.
QString CellsText(int32_t colCount) {
    return colCount > 0 ? QString::number(colCount) : QStringLiteral("не определяется");
}

}  // namespace

WidthDialog::WidthDialog(const tv::NumberedTiles& tiles, int32_t inferred, int32_t current,
                         std::optional<int32_t> suggested, QWidget* parent)
    : QDialog(parent),
      inferredLabel_(new QLabel(CellsText(inferred), this)),
      suggestedLabel_(new QLabel(QStringLiteral("вычисляется..."), this)),
      takeButton_(new QPushButton(QStringLiteral("Взять"), this)),
      widthBox_(new QSpinBox(this)),
      suggester_(new WidthSuggester(this)) {
    setWindowTitle(QStringLiteral("Ширина карты"));
    inferredLabel_->setObjectName(QStringLiteral("LInferred"));
    suggestedLabel_->setObjectName(QStringLiteral("LSuggested"));
    takeButton_->setObjectName(QStringLiteral("BTake"));
    // Take stays disabled until a suggestion arrives; without auto-default it does not become the
    // default button when focused, so Enter still reaches OK.
    takeButton_->setEnabled(false);
    takeButton_->setAutoDefault(false);
    widthBox_->setObjectName(QStringLiteral("EWidth"));
    // An empty list still gets the range 1 to 1, so the spin box is never left without a valid
    // range.
    const auto entries = static_cast<int>(std::max<size_t>(tiles.Size(), 1));
    widthBox_->setRange(1, entries);
    // The current width is kept inside that range: current 50 with 30 entries shows 30, current 0
    // shows 1.
    widthBox_->setValue(std::clamp(current, 1, entries));

    auto* suggestion = new QHBoxLayout;
    suggestion->addWidget(suggestedLabel_, 1);
    suggestion->addWidget(takeButton_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("По номерам плиток:"), inferredLabel_);
    form->addRow(QStringLiteral("По картинкам:"), suggestion);
    form->addRow(QStringLiteral("Ширина карты:"), widthBox_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tv::GiveCloseOnlyFrame(*this);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(takeButton_, &QPushButton::clicked, this, &WidthDialog::TakeSuggestion);
    connect(suggester_, &WidthSuggester::Suggested, this, &WidthDialog::ShowSuggestion);
    connect(suggester_, &WidthSuggester::Failed, this, &WidthDialog::ShowNoSuggestion);
    // Focus and selection let the user type a width over the current one at once.
    widthBox_->setFocus();
    widthBox_->selectAll();
    // With a known suggestion the worker is never started, so no signal from it can arrive later.
    if (suggested)
        ShowSuggestion(*suggested);
    else
        suggester_->Start(tiles, inferred);
}

int32_t WidthDialog::ColCount() const {
    return widthBox_->value();
}

void WidthDialog::done(int result) {
    // The suggestion is of no use once the dialog is closed: its worker stops at once.
    suggester_->Cancel();
    QDialog::done(result);
}

void WidthDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Where the program's other dialogs stand.
    tv::CentreOnScreen(*this);
}

// Keeps the width for Suggestion and TakeSuggestion, and makes the Take button usable.
void WidthDialog::ShowSuggestion(int colCount) {
    suggested_ = colCount;
    suggestedLabel_->setText(QString::number(colCount));
    takeButton_->setEnabled(true);
}

// Take stays disabled, so the width in the spin box is the only one the dialog can return.
void WidthDialog::ShowNoSuggestion() {
    suggestedLabel_->setText(QStringLiteral("не вычислена"));
}

// Take is disabled until suggested_ is set; the guard keeps a width from being taken without one.
// Setting the spin box first makes ColCount return the suggestion after accept.
void WidthDialog::TakeSuggestion() {
    if (!suggested_) return;
    widthBox_->setValue(*suggested_);
    accept();
}
