#include "modal_driver.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

ModalDriver::ModalDriver() {
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
    timer_.start(5);
}

void ModalDriver::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (acting_ || !window || !window->isVisible()) return;
    if (!steps_.empty() && steps_.front().matches(window)) {
        // The act runs outside this poll: it may open a modal window of its own (an error box),
        // which the following polls must be able to handle.
        acting_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, act = std::move(steps_.front().act), target = QPointer<QWidget>(window)] {
                acting_ = false;
                if (target) act(target);
            },
            Qt::QueuedConnection);
        steps_.pop_front();
        return;
    }
    unexpected_ << QStringLiteral("%1 \"%2\"")
                       .arg(window->metaObject()->className(), window->windowTitle());
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

void PressKey(QWidget& window, Qt::Key key) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
}

void TypeFileNameAndEnter(QWidget& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setFocus();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}
