// The program at work on a long task on the user-interface thread (ordering a newly chosen list,
// the export): the progress window shows, the main window holds its walks, and the user's input
// is dropped, neither acted on in the middle of the task nor replayed after it. What the window
// system itself sends (exposes, resizes, a close request) still comes through while the progress
// bar is drawn.
#pragma once

#include <QObject>

class QWidget;

class Busy : public QObject {
  public:
    // Shows progressWindow and sets flag until this ends.
    Busy(QWidget& progressWindow, bool& flag);
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& progressWindow_;
    bool& flag_;
};
