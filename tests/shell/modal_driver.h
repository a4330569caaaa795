// Plays the user's part in modal windows: each step waits until a window of its kind is the
// active modal window, then acts on it. A modal window that no step expects is recorded and
// closed, and so is one that its step's act left open.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class ModalDriver : public QObject {
  public:
    ModalDriver();

    template <typename Window>
    ModalDriver& Then(std::function<void(Window&)> act) {
        steps_.push_back({[](QWidget* w) { return qobject_cast<Window*>(w) != nullptr; },
                          [act = std::move(act)](QWidget* w) { act(*qobject_cast<Window*>(w)); }});
        return *this;
    }

    bool Done() const { return steps_.empty(); }
    // The class and caption of each modal window that appeared when no step expected it.
    const QStringList& Unexpected() const { return unexpected_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void Poll();
    void Reject(QWidget& window);

    static constexpr int kStalePolls = 2000;  // ten seconds of polls

    QTimer timer_;
    std::deque<Step> steps_;
    QStringList unexpected_;
    bool acting_ = false;
    QList<QObject*> handled_;  // shown windows that a step has acted on
    int stalePolls_ = 0;
};

// Common acts.
void PressKey(QWidget& window, Qt::Key key);
// Types text into widget key by key, letters beyond ASCII included.
void TypeText(QWidget& widget, const QString& text);
// Puts a path into a picture dialog's name box and confirms it with Enter.
void TypeFileNameAndEnter(QWidget& dialog, const QString& path);

// A picture dialog's list of the folder it shows, and the names it shows, top to bottom.
QAbstractItemView& FileList(QWidget& dialog);
QStringList ListedNames(QWidget& dialog);
// Clicks the list's row that shows name, once or twice (a double click).
void ClickListed(QWidget& dialog, const QString& name, int clicks = 1);
