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
#include "platform/picture/replacing_file.h"
#include "platform/widgets/application.h"
#include "program_info.h"
#include "tform1.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails, as on a full disk, and is reported with the
    // temporary file removed, rather than ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    switch (command_line::EarlyRequest({argv + 1, argv + argc})) {
        case command_line::Request::kHelp:
            std::cout << command_line::kUsage;
            return 0;
        case command_line::Request::kVersion:
            std::cout << command_line::VersionText();
            return 0;
        case command_line::Request::kStart:
            break;
    }
    // Ctrl+C or a closing terminal during an export leaves no temporary file behind.
    tv::InstallSignalCleanup();
    // The application object takes Qt's own options out of argv; the rest are the program's,
    // still the system's bytes (Qt's arguments() would decode them, and lose what is not UTF-8).
    tv::Application app(argc, argv);
    const command_line::Arguments arguments = command_line::ReadArguments({argv + 1, argv + argc});
    if (!arguments.refusal.empty()) {
        std::cerr << "tessaview: " << tv::ErrorBoxText(arguments.refusal) << '\n'
                  << command_line::kUsage;
        return 2;
    }
    SetUpApplication();
    TForm1 Form1;
    Form1.show();
    // A tile file named on the command line (the desktop's "Open with") opens its map as soon as
    // the window is up.
    if (arguments.tile)
        QTimer::singleShot(0, &Form1, [&Form1, tile = *arguments.tile] { Form1.OpenTile(tile); });
    return tv::Application::exec();
}
