// The overview window: the whole map scaled down, drawn from the main window's pyramid as its
// build goes on, with a frame around what the main window shows. A click or a drag in it asks
// the main window to show the map around the pointer.
#pragma once

#include <QWidget>
#include <memory>

#include "drawing/pyramid.h"
#include "drawing/pyramid_build.h"
#include "ui_toverview.h"

class TOverview : public QWidget {
    Q_OBJECT

  public:
    explicit TOverview(QWidget* parent = nullptr);

    // Shows the map of pyramid, which its build fills in: Take each of the build's steps from now
    // on, then its end. None: no map (or no memory for its pictures).
    void ShowMap(std::shared_ptr<const tv::Pyramid> pyramid);
    // The build's progress (the cells it could not read since its last step among it), and its
    // end: an error's text, or none.
    void Take(const tv::PyramidStep& step);
    void Ended(const QString& error);
    // The part of the export's picture that the main window shows.
    void ShowView(const tv::MapArea& area);

  signals:
    // The user pointed at the map's pixel (x, y), in the export's placement.
    void Pointed(qint64 x, qint64 y);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The pyramid's level shown: the finest that fits the overview's size.
    int Level() const;
    // Copies the rows of the level that its build has finished since the last look.
    void CatchUp();
    void ShowStatus();

    Ui::TOverview ui;
    std::shared_ptr<const tv::Pyramid> pyramid_;
    int shownRows_ = 0;  // the level's rows copied into the picture
    int percent_ = 0;
    int64_t drawn_ = 0;
    int64_t unread_ = 0;
    bool building_ = false;
    bool hasMap_ = false;
    QString error_;
};
