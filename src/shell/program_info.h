// Who made the program and what it is, as the build read it from resources/tessaview.ini, and
// the application object's own record of it.
#pragma once

#include <QString>

struct ProgramInfo {
    QString description;
    QString credit;
    QString eMail;
    QString site;
};

ProgramInfo ReadProgramInfo();

// Once the application object exists: names the application "Tessaview", the title of its error
// box, and gives it version, author, icon and desktop entry.
void SetUpApplication();
