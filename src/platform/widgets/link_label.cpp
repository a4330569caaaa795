#include "link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <utility>

namespace tv {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);

}  // namespace

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent), opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setCursor(Qt::PointingHandCursor);
    ShowVisited(false);
}

void LinkLabel::SetUrlOpener(UrlOpener opener) {
    opener_ = std::move(opener);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button, both on the label.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) Open();
}

void LinkLabel::Open() {
    // A failure leaves the link as it was and says nothing: the browser is the user's business.
    if (opener_(QUrl::fromUserInput(text()))) ShowVisited(true);
}

void LinkLabel::ShowVisited(bool visited) {
    visited_ = visited;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, visited ? kPurple : kNavy);
    setPalette(colours);
}

}  // namespace tv
