#include "worker.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QMetaObject>
#include <utility>

namespace tv {

namespace {

// Where both want the processor, the window's thread goes first: the work may take a little
// longer, the keys are answered at once. (Qt's thread priorities do nothing under Linux's normal
// scheduling; a thread's niceness does.)
constexpr int kWorkerNiceness = 5;

}  // namespace

Worker::Run::Run(Worker& worker, std::shared_ptr<std::atomic<bool>> cancelled, unsigned work)
    : owner_(worker.owner_), worker_(&worker), cancelled_(std::move(cancelled)), work_(work) {}

void Worker::Run::HandBack(std::function<void()> deliver) const {
    if (!owner_) return;
    // The worker is alive whenever the owner is: the check runs on the owner's thread, where the
    // worker is destroyed.
    QMetaObject::invokeMethod(
        owner_.data(),
        [owner = owner_, worker = worker_, work = work_, deliver = std::move(deliver)] {
            if (owner && worker->work_ == work) deliver();
        },
        Qt::QueuedConnection);
}

void Worker::Start(std::function<void(const Run&)> work) {
    Cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    finished_ = std::make_shared<std::atomic<bool>>(false);
    const Run run(*this, cancelled_, ++work_);
    thread_ = std::thread([run, work = std::move(work), finished = finished_] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
        work(run);
        finished->store(true);
    });
}

void Worker::Cancel() {
    ++work_;
    if (cancelled_) cancelled_->store(true);
    if (thread_.joinable()) thread_.join();
    cancelled_.reset();
}

}  // namespace tv
