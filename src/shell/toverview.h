// The overview window: the whole map scaled down, built in the background from one read of each
// tile, with a frame around what the main window shows. A click or a drag in it asks the main
// window to show the map around the pointer.
#pragma once

#include <QWidget>
#include <atomic>
#include <memory>

#include "catalogue/numbered_tiles.h"
#include "drawing/overview.h"
#include "ui_toverview.h"

class QThread;

class TOverview : public QWidget {
    Q_OBJECT

  public:
    explicit TOverview(QWidget* parent = nullptr);
    // Cancels the build and waits for its worker.
    ~TOverview() override;

    // Builds the overview of tiles, colCount cells wide, anew; the build under way is cancelled
    // and nothing of it is shown any more. No tiles: an empty overview.
    void ShowMap(std::shared_ptr<const tv::NumberedTiles> tiles, int32_t colCount);
    // What the main window shows: a surface width x height at offsets.
    void ShowView(const tv::ViewOffsets& offsets, int width, int height);

  signals:
    // The user pointed at the map's pixel (x, y), in the export's placement.
    void Pointed(qint64 x, qint64 y);

    // What the worker sends back, each with the number of the build it belongs to, queued to the
    // window's thread: a build's size, its bands, and its end (an error's text, or none).
    void BuildStarted(int build, tv::OverviewSize size, qint64 mapWidth, qint64 mapHeight);
    void BandBuilt(int build, std::shared_ptr<const tv::OverviewBand> band);
    void BuildEnded(int build, QString error);

  protected:
    // Closed or hidden, the overview stops its build.
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The worker's results, shown unless they belong to a build the window has left.
    void Started(int build, tv::OverviewSize size, qint64 mapWidth, qint64 mapHeight);
    void Take(int build, const std::shared_ptr<const tv::OverviewBand>& band);
    void Ended(int build, const QString& error);
    // The worker's work: the whole build of tiles, each result sent back as a value through the
    // signals above. It reads only what it is given, never the window's state.
    void Run(int build, const std::shared_ptr<const tv::NumberedTiles>& tiles, int32_t colCount,
             const std::atomic<bool>& cancelled);
    // Stops the build under way, if any, and waits for its worker.
    void Cancel();
    void ShowStatus();

    Ui::TOverview ui;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int build_ = 0;  // the build whose results are shown; those of earlier ones are dropped
    int percent_ = 0;
    int64_t drawn_ = 0;
    int64_t unread_ = 0;
    bool building_ = false;
    bool hasMap_ = false;
    QString error_;
};
