// Runs the widget tests inside one application object set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/widgets/application.h"
#include "program_info.h"

int main(int argc, char** argv) {
    // The build lists the tests by running this without the test environment: stay headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TESSAVIEW_OFFSCREEN);
    tv::Application app(argc, argv);
    SetUpApplication();
    // Many main windows open and close here; none of them ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
