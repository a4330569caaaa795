#include "toverview.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QCloseEvent>
#include <QHideEvent>
#include <QThread>

#include <exception>
#include <utility>

#include "platform/errors.h"

namespace {

constexpr int kWorkerNiceness = 5;

}  // namespace

TOverview::TOverview(QWidget* parent) : QWidget(parent, Qt::Window) {
    ui.setupUi(this);
    connect(ui.Picture, &OverviewPicture::Pointed, this, &TOverview::Pointed);
    // Emitted by the worker: queued, so that they run on the window's thread, and dropped with
    // the window when it goes before them.
    connect(this, &TOverview::BuildStarted, this, &TOverview::Started, Qt::QueuedConnection);
    connect(this, &TOverview::BandBuilt, this, &TOverview::Take, Qt::QueuedConnection);
    connect(this, &TOverview::BuildEnded, this, &TOverview::Ended, Qt::QueuedConnection);
    ShowStatus();
}

TOverview::~TOverview() {
    Cancel();
}

void TOverview::ShowMap(std::shared_ptr<const tv::NumberedTiles> tiles, int32_t colCount) {
    Cancel();
    const int build = ++build_;
    ui.Picture->Start({}, 0, 0);
    percent_ = 0;
    drawn_ = 0;
    unread_ = 0;
    error_.clear();
    hasMap_ = tiles && tiles->Size() > 0;
    building_ = hasMap_;
    ShowStatus();
    if (!hasMap_) return;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    worker_ =
        QThread::create([this, build, tiles = std::move(tiles), colCount, cancelled = cancelled_] {
            Run(build, tiles, colCount, *cancelled);
        });
    worker_->setObjectName(QStringLiteral("OverviewWorker"));
    worker_->start();
}

void TOverview::ShowView(const tv::ViewOffsets& offsets, int width, int height) {
    ui.Picture->SetFrame(tv::ShownArea(offsets, width, height));
}

void TOverview::Run(int build, const std::shared_ptr<const tv::NumberedTiles>& tiles,
                    int32_t colCount, const std::atomic<bool>& cancelled) {
    // Where both want the processor, the window's thread goes first: the build may take a little
    // longer, the keys are answered at once. (Qt's thread priorities do nothing under Linux's
    // normal scheduling; a thread's niceness does.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
    try {
        tv::OverviewBuild overview(*tiles, colCount);
        emit BuildStarted(build, overview.Size(), overview.MapWidth(), overview.MapHeight());
        for (;;) {
            auto band = std::make_shared<tv::OverviewBand>();
            if (!overview.Next(*band, cancelled)) break;
            emit BandBuilt(build, std::move(band));
        }
        if (!cancelled) emit BuildEnded(build, {});
    } catch (const std::exception& error) {
        // The walk's own error (a number that does not convert, a width of 0) or memory running
        // out: the build ends with what it has shown.
        emit BuildEnded(build, QString::fromStdString(tv::ErrorMessage(error)));
    }
}

void TOverview::Started(int build, tv::OverviewSize size, qint64 mapWidth, qint64 mapHeight) {
    if (build != build_) return;
    ui.Picture->Start(size, mapWidth, mapHeight);
}

void TOverview::Take(int build, const std::shared_ptr<const tv::OverviewBand>& band) {
    if (build != build_) return;
    ui.Picture->Add(*band);
    percent_ = band->percent;
    drawn_ = band->tilesDrawn;
    unread_ = band->tilesUnread;
    ShowStatus();
}

void TOverview::Ended(int build, const QString& error) {
    if (build != build_) return;
    building_ = false;
    error_ = error;
    ShowStatus();
}

void TOverview::Cancel() {
    if (cancelled_) cancelled_->store(true);
    if (worker_) {
        // The worker checks the flag before each tile: it ends within one tile's read.
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    cancelled_.reset();
    if (building_) {
        building_ = false;
        error_ = QStringLiteral("прервано");
    }
    ++build_;
}

void TOverview::closeEvent(QCloseEvent* event) {
    Cancel();
    ShowStatus();
    QWidget::closeEvent(event);
}

void TOverview::hideEvent(QHideEvent* event) {
    // Hidden by the program or closed by the user; a window manager's minimising keeps it going.
    if (!event->spontaneous()) Cancel();
    ShowStatus();
    QWidget::hideEvent(event);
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
    if (unread_ > 0) text += QStringLiteral(". Не прочитано плиток: %1").arg(unread_);
    ui.Status->setText(text);
}
