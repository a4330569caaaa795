// The standard error box: what it shows for an error that escapes a handler, and that the
// program goes on afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <functional>
#include <new>

#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/errors.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_connect.h"
#include "qt_printers.h"

namespace {

struct Shown {
    QString title;
    test_map::ErrorShown error;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Reads the error box that the next modal window is, then closes it with its OK button.
void ReadErrorBox(ModalDriver& driver, Shown& shown) {
    driver.Then<QMessageBox>([&shown](QMessageBox& box) {
        shown = {box.windowTitle(), test_map::ReadShown(box), box.icon(), box.standardButtons(),
                 box.windowModality()};
        box.button(QMessageBox::Ok)->click();
    });
}

// An error of the program's that concerns a file.
tv::Error AboutFile(const char* message, const char* file) {
    tv::Error error(message);
    error.SetFile(file);
    return error;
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
        QString details;  // behind the details button; none without a file
    };
    const Case cases[] = {
        {[] { throw tv::EConvertError("_17"); }, "'_17' is not a valid integer value.", ""},
        {[] { throw tv::EDivByZero(); }, "Division by zero.", ""},
        {[] { throw tv::Error("Cannot create file \"x.bmp\". (denied)"); },
         "Cannot create file \"x.bmp\". (denied)", ""},
        {[] { throw AboutFile("Stream read error", "/maps/Town Map/t1007.bmp"); },
         "Stream read error.", "/maps/Town Map/t1007.bmp"},
        {[] { throw tv::EFOpenError("/maps/Карта/t1007.bmp", ENOENT); },
         "Cannot open file \"/maps/Карта/t1007.bmp\". No such file or directory.",
         "/maps/Карта/t1007.bmp"},
        // The standard library's own errors in the program's words.
        {[] { throw std::bad_alloc(); }, "Not enough memory to finish this.", ""},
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
        EXPECT_EQ(shown.error, (test_map::ErrorShown{c.text, c.details}));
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
    void mousePressEvent(QMouseEvent*) override {
        tv::EReadError error;
        error.SetFile("/maps/Town Map/t1007.bmp");
        throw error;
    }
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
    EXPECT_EQ(shown.error,
              (test_map::ErrorShown{"Stream read error.", "/maps/Town Map/t1007.bmp"}));
    EXPECT_TRUE(driver.Done());
}

}  // namespace
