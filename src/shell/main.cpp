// Tessaview: starts the application, creates its windows and runs until the main window closes.
#include "platform/widgets/application.h"
#include "program_info.h"
#include "tform1.h"

int main(int argc, char** argv) {
    tv::Application app(argc, argv);
    SetUpApplication();
    TForm1 Form1;
    Form1.show();
    return tv::Application::exec();
}
