// The standard error box: what it shows for an error that escapes a handler, and that the
// program goes on afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "modal_driver.h"
#include "platform/errors.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_connect.h"
#include "qt_printers.h"

namespace {

struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Reads the error box that the next modal window is, then closes it with its OK button.
void ReadErrorBox(ModalDriver& driver, Shown& shown) {
    driver.Then<QMessageBox>([&shown](QMessageBox& box) {
        shown = {box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                 box.windowModality()};
        box.button(QMessageBox::Ok)->click();
    });
}

class Command : public QObject {
  public:
    explicit Command(std::function<void()> body) : body_(std::move(body)) {}
    void Run() {
        ++runs;
        body_();
    }
    int runs = 0;

  private:
    std::function<void()> body_;
};

TEST(ErrorBox, ShowsAnErrorThatEscapesACommandAndTheProgramGoesOn) {
    struct Case {
        std::function<void()> fail;
        QString text;
    };
    const Case cases[] = {
        {[] { throw tv::EConvertError("_17"); }, "'_17' is not a valid integer value."},
        {[] { throw tv::EDivByZero(); }, "Division by zero."},
        {[] { throw tv::Error("Cannot create file \"x.bmp\". (denied)"); },
         "Cannot create file \"x.bmp\". (denied)"},
    };
    for (const Case& c : cases) {
        QAction item;
        Command command(c.fail);
        tv::ConnectGuarded(&item, &QAction::triggered, &command, &Command::Run);
        Shown shown;
        ModalDriver driver;
        ReadErrorBox(driver, shown);
        item.trigger();
        EXPECT_EQ(shown.title, "Tessaview");
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
        EXPECT_EQ(shown.buttons, QMessageBox::Ok);
        EXPECT_EQ(shown.modality, Qt::ApplicationModal);
        // The program goes on: the same command runs again.
        ReadErrorBox(driver, shown);
        item.trigger();
        EXPECT_EQ(command.runs, 2);
        EXPECT_TRUE(driver.Done());
    }
}

// A widget whose own event handler throws, with no guard of its own.
class FailingWidget : public QWidget {
  protected:
    void mousePressEvent(QMouseEvent*) override { throw tv::EReadError(); }
};

TEST(ErrorBox, CatchesAnErrorFromAnUnguardedEventHandler) {
    FailingWidget widget;
    widget.resize(40, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    Shown shown;
    ModalDriver driver;
    ReadErrorBox(driver, shown);
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(shown.text, "Stream read error.");
    EXPECT_TRUE(driver.Done());
}

}  // namespace
