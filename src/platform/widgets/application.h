// The application object: runs the message loop and shows every error that escapes a handler
// in the standard error box, after which the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <string_view>
#include <utility>

namespace tv {

class Application : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv);

    // The standard error box: modal, stop icon, one OK button, captioned with the application's
    // name, the message given the runtime's closing period. A file, when one is given, is named
    // in the box's details, for the user to find it. Other windows are disabled meanwhile.
    static void ShowError(std::string_view message, std::string_view file = {});

    // The standard error box for an error: its message in the program's own words
    // (tv::ErrorMessage) and, for one of the program's errors, the file it concerns.
    static void ShowError(const std::exception& error);

    // Runs a handler; an error it throws ends it and is shown in the standard error box.
    template <typename Handler>
    static void Guard(Handler&& handler) {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            ShowError(error);
        }
    }

    // A backstop for an error thrown by an event handler that is not guarded itself: Qt's own
    // event dispatch must not be unwound further than this.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tv
