// Tessaview: starts the application, creates its windows and runs until the main window closes.
// Usage: tessaview [TILE]
#include <QTimer>
#include <csignal>

#include "platform/replacing_file.h"
#include "platform/widgets/application.h"
#include "program_info.h"
#include "tform1.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails, as on a full disk, and is reported with the
    // temporary file removed, rather than ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C or a closing terminal during an export leaves no temporary file behind.
    tv::InstallSignalCleanup();
    tv::Application app(argc, argv);
    SetUpApplication();
    TForm1 Form1;
    Form1.show();
    // A tile file named on the command line (the desktop's "Open with") opens its map as soon as
    // the window is up.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        QTimer::singleShot(0, &Form1, [&Form1, tile = arguments[1]] { Form1.OpenTile(tile); });
    return tv::Application::exec();
}
