#include "modal_driver.h"

#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <stdexcept>

ModalDriver::ModalDriver() {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_.start(5);
}

void ModalDriver::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (acting_ || !window || !window->isVisible()) return;
    // A window a step has acted on may stay up a while as its act unwinds (an error box shown
    // from inside the dialog's own close); it is not unexpected until it hides and shows again.
    if (handled_.contains(window)) {
        // An act that did not close its window must not hang the test.
        if (++stalePolls_ > kStalePolls) Reject(*window);
        return;
    }
    stalePolls_ = 0;
    if (steps_.empty() || !steps_.front().matches(window)) {
        Reject(*window);
        return;
    }
    // The act runs outside this poll: it may open a modal window of its own (an error box),
    // which the following polls must be able to handle.
    acting_ = true;
    handled_ << window;
    window->installEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this, act = std::move(steps_.front().act), target = QPointer<QWidget>(window)] {
            acting_ = false;
            if (target) act(target);
        },
        Qt::QueuedConnection);
    steps_.pop_front();
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        handled_.removeAll(watched);
        watched->removeEventFilter(this);
    }
    return false;
}

void ModalDriver::Reject(QWidget& window) {
    unexpected_
        << QStringLiteral("%1 \"%2\"").arg(window.metaObject()->className(), window.windowTitle());
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

void PressKey(QWidget& window, Qt::Key key) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
}

void TypeText(QWidget& widget, const QString& text) {
    for (const QChar letter : text) {
        // QTest spells out keys for ASCII only; another letter goes as the text of an unnamed key.
        if (letter.unicode() < 0x80) {
            QTest::keyClick(&widget, letter.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, QString(letter), {});
            QTest::sendKeyEvent(QTest::Release, &widget, Qt::Key_unknown, QString(letter), {});
        }
    }
}

void TypeFileNameAndEnter(QWidget& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setFocus();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

QAbstractItemView& FileList(QWidget& dialog) {
    return *dialog.findChild<QAbstractItemView*>(QStringLiteral("fileList"));
}

QStringList ListedNames(QWidget& dialog) {
    const QAbstractItemModel& model = *FileList(dialog).model();
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) names << model.index(row, 0).data().toString();
    return names;
}

void ClickListed(QWidget& dialog, const QString& name, int clicks) {
    QAbstractItemView& list = FileList(dialog);
    const QModelIndexList found =
        list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    if (found.isEmpty()) throw std::runtime_error("not listed: " + name.toStdString());
    list.scrollTo(found.front());
    const QPoint centre = list.visualRect(found.front()).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    if (clicks == 2) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}
