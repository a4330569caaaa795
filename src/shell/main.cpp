// Tessaview: starts the application, creates its windows and runs until the main window closes.
// Usage: tessaview [TILE]; see command_line.h.
#include <QTimer>
#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "platform/errors.h"
#include "platform/picture/signal_cleanup.h"
#include "platform/widgets/application.h"
#include "program_info.h"
#include "tform1.h"

namespace {

int Refuse(const std::string& refusal) {
    std::cerr << "tessaview: " << tv::ErrorBoxText(refusal) << '\n' << command_line::kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails, as on a full disk, and is reported with the
    // temporary file removed, rather than ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> given(argv + 1, argv + argc);
    switch (command_line::EarlyRequest(given)) {
        case command_line::Request::kHelp:
            std::cout << command_line::kUsage;
            return 0;
        case command_line::Request::kVersion:
            std::cout << command_line::VersionText();
            return 0;
        case command_line::Request::kStart:
            break;
    }
    // A mistake is refused before the application object, which needs a display: told the same
    // with one or without.
    if (const command_line::Arguments early =
            command_line::ReadArguments(given, command_line::QtOptions::kStillThere);
        !early.refusal.empty())
        return Refuse(early.refusal);
    // Ctrl+C or a closing terminal during an export leaves no temporary file behind.
    tv::InstallSignalCleanup();
    // The application object takes Qt's own options out of argv; the rest are the program's,
    // still the system's bytes (Qt's arguments() would decode them, and lose what is not UTF-8).
    tv::Application app(argc, argv);
    const command_line::Arguments arguments = command_line::ReadArguments({argv + 1, argv + argc});
    if (!arguments.refusal.empty()) return Refuse(arguments.refusal);
    SetUpApplication();
    TForm1 Form1;
    Form1.show();
    // A tile file named on the command line (the desktop's "Open with") opens its map as soon as
    // the window is up.
    if (arguments.tile)
        QTimer::singleShot(0, &Form1, [&Form1, tile = *arguments.tile] { Form1.OpenTile(tile); });
    return tv::Application::exec();
}
