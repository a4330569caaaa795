// A label that shows a web address and opens it when clicked: navy until opened, purple after.
#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

namespace tv {

class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    // Opens an address; true when it was handed to a browser.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit LinkLabel(QWidget* parent = nullptr);

    // The desktop's URL handler opens the address unless another opener is set.
    void SetUrlOpener(UrlOpener opener);
    bool Visited() const { return visited_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Open();
    void ShowVisited(bool visited);

    UrlOpener opener_;
    bool pressed_ = false;
    bool visited_ = false;
};

}  // namespace tv
