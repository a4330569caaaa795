#include "program_info.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "program_texts.h"

ProgramInfo ReadProgramInfo() {
    return {QString::fromUtf8(program_texts::kDescription),
            QString::fromUtf8(program_texts::kCredit), QString::fromUtf8(program_texts::kEMail),
            QString::fromUtf8(program_texts::kSite)};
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
