// Background work for a window: a thread of its own that the window's thread starts, cancels and
// hears from. Whatever the work hands back runs on the owner's thread, and only while the work
// is still the current one: a result of work cancelled or started over is dropped there.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tv {

class Worker {
  public:
    // What the work sees: whether it is to stop (checked between its steps), and the way to
    // hand a value back.
    class Run {
      public:
        const std::atomic<bool>& Cancelled() const { return *cancelled_; }
        // Queues deliver to the owner's thread, where it runs unless the work has been
        // cancelled by then or the owner is gone.
        void HandBack(std::function<void()> deliver) const;

      private:
        friend class Worker;
        Run(Worker& worker, std::shared_ptr<std::atomic<bool>> cancelled, unsigned work);
        QPointer<QObject> owner_;
        Worker* worker_;
        std::shared_ptr<std::atomic<bool>> cancelled_;
        unsigned work_;
    };

    // The owner's thread is the one its deliveries run on; the worker lives as long as the owner.
    explicit Worker(QObject& owner) : owner_(&owner) {}
    // Cancels the work and waits for it.
    ~Worker() { Cancel(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Starts work(run) on a thread of its own, at a lower priority than the window's, after
    // cancelling any work under way.
    void Start(std::function<void(const Run&)> work);
    // Stops the work under way, waiting for it to notice, which it does at its next check; no
    // delivery of it runs from now on.
    void Cancel();
    // Whether work has been started and neither cancelled nor finished.
    bool Busy() const { return thread_.joinable() && !finished_->load(); }

  private:
    QObject* owner_;
    unsigned work_ = 0;  // counts the works started; a delivery names the one it belongs to
    std::shared_ptr<std::atomic<bool>> cancelled_;
    std::shared_ptr<std::atomic<bool>> finished_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;
};

}  // namespace tv
