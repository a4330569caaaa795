/*
 * Fills the overview window's picture from a shared pyramid while its build goes on. ShowMap
 * resets the counts and starts the picture at the chosen level's size. Each build step given to
 * Take adds a band of unread cells, records the counts and copies newly finished rows; Ended
 * clears the building state and copies the last rows. CatchUp copies nothing while the window is
 * hidden, so rows built meanwhile arrive as one band when it is shown. The status line is rebuilt
 * after each of these calls.
 */
#include "toverview.h"

#include <QShowEvent>
#include <utility>

#include "drawing/overview.h"

TOverview::TOverview(QWidget* parent) : QWidget(parent, Qt::Window) {
    ui.setupUi(this);
    connect(ui.Picture, &OverviewPicture::Pointed, this, &TOverview::Pointed);
    ShowStatus();
}

void TOverview::ShowMap(std::shared_ptr<const tv::Pyramid> pyramid) {
    pyramid_ = std::move(pyramid);
    shownRows_ = 0;
    percent_ = 0;
    drawn_ = 0;
    unread_ = 0;
    error_.clear();
    // A null pyramid, or one whose deepest level is 0, is treated as no map, and the picture is
    // started empty.
    hasMap_ = pyramid_ && pyramid_->DeepestLevel() > 0;
    building_ = hasMap_;
    if (hasMap_) {
        const int level = Level();
        // For example, a level 3 of 100 by 60 pixels covers 800 by 480 pixels of the export.
        const tv::LevelSize size = pyramid_->SizeOf(level);
        // A level's pixel stands for a square of the export's 2^level pixels, those beyond the
        // picture's edges black.
        ui.Picture->Start({static_cast<int>(size.width), static_cast<int>(size.height)},
                          size.width << level, size.height << level);
    } else {
        ui.Picture->Start({}, 0, 0);
    }
    ShowStatus();
}

int TOverview::Level() const {
    int level = pyramid_->DeepestLevel();
    // Steps from the deepest level towards finer ones while the next finer level fits
    // kOverviewLimit in both width and height, never going below level 1 or the pyramid's first
    // level.
    while (level - 1 >= pyramid_->FirstLevel() && level - 1 > 0) {
        const tv::LevelSize finer = pyramid_->SizeOf(level - 1);
        if (finer.width > tv::kOverviewLimit || finer.height > tv::kOverviewLimit) break;
        --level;
    }
    return level;
}

void TOverview::CatchUp() {
    if (!hasMap_ || !isVisible()) return;
    const int level = Level();
    const tv::LevelPicture& picture = pyramid_->Level(level);
    const int built = pyramid_->BuiltRows(level);
    // Only the rows from shownRows_ up to built are new; with none new, nothing is added.
    if (built <= shownRows_) return;
    tv::OverviewBand band;
    band.top = shownRows_;
    // The band holds just the new rows: its row 0 is the level's row shownRows_, and top tells the
    // picture where it goes.
    band.pixels.Reset(picture.Width(), built - shownRows_);
    for (int y = shownRows_; y < built; ++y)
        std::copy_n(picture.Row(y), picture.Width(), band.pixels.Row(y - shownRows_));
    ui.Picture->Add(band);
    shownRows_ = built;
}

void TOverview::Take(const tv::PyramidStep& step) {
    if (!hasMap_) return;
    tv::OverviewBand band;
    // A band without pixels only passes the step's unread cells to the picture.
    band.unread = step.unread;
    ui.Picture->Add(band);
    percent_ = step.percent;
    drawn_ = step.tilesDrawn;
    unread_ = step.tilesUnread;
    CatchUp();
    ShowStatus();
}

void TOverview::Ended(const QString& error) {
    building_ = false;
    error_ = error;
    CatchUp();
    ShowStatus();
}

void TOverview::ShowView(const tv::MapArea& area) {
    ui.Picture->SetFrame(area);
}

void TOverview::showEvent(QShowEvent* event) {
    // Hidden, it lets the rows built meanwhile wait.
    CatchUp();
    QWidget::showEvent(event);
}

void TOverview::ShowStatus() {
    QString text;
    if (!hasMap_)
        text = QStringLiteral("Карта не открыта");
    else if (building_)
        text = QStringLiteral("Построение обзора: %1 %").arg(percent_);
    else if (!error_.isEmpty())
        text = QStringLiteral("Обзор остановлен: %1").arg(error_);
    else
        text = QStringLiteral("Обзор готов, плиток: %1").arg(drawn_);
    // The unread count is appended to whichever of the three map texts was chosen.
    if (unread_ > 0) text += QStringLiteral(". Не прочитано плиток: %1").arg(unread_);
    ui.Status->setText(text);
}
