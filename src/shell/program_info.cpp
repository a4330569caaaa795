#include "program_info.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

ProgramInfo ReadProgramInfo() {
    const QSettings texts(QStringLiteral(":/tessaview.ini"), QSettings::IniFormat);
    return {texts.value(QStringLiteral("Program/Description")).toString(),
            texts.value(QStringLiteral("Author/Credit")).toString(),
            texts.value(QStringLiteral("Author/EMail")).toString(),
            texts.value(QStringLiteral("Author/Site")).toString()};
}

void SetUpApplication() {
    const ProgramInfo info = ReadProgramInfo();
    // The name, not the display name: Qt would append a display name to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Tessaview"));
    QApplication::setApplicationVersion(QStringLiteral(TESSAVIEW_VERSION));
    QApplication::setOrganizationName(info.credit);
    QApplication::setDesktopFileName(QStringLiteral("tessaview"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/tessaview.png")));
    // Qt's own dialogs speak the desktop's language where Qt has it.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
