#include "application.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <string>

#include "platform/errors.h"
#include "platform/widgets/dialog_frame.h"
#include "platform/widgets/system_path.h"

namespace tv {

namespace {

// The windows name the classic Windows faces. Where those are missing, a face of the same
// metrics (Liberation Sans measures as Arial and Microsoft Sans Serif do) stands in, so that texts
// fit the fixed layouts; any sans-serif face comes last.
void SubstituteClassicFonts() {
    const QStringList sans = {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans",
                              "sans-serif"};
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "sans-serif"});
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    SubstituteClassicFonts();
}

void Application::ShowError(std::string_view message, std::string_view file) {
    const std::string text = ErrorBoxText(message);
    QMessageBox box(QMessageBox::Critical, applicationName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok);
    // The details button appears only with a text to show behind it.
    if (!file.empty()) box.setDetailedText(MarkedPath(file));
    box.setWindowModality(Qt::ApplicationModal);
    GiveCloseOnlyFrame(box);
    box.exec();
}

void Application::ShowError(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    ShowError(ErrorMessage(error), ours ? std::string_view(ours->File()) : std::string_view());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error);
        return false;
    }
}

}  // namespace tv
