#include "report.h"

#include <iostream>

#include "platform/errors.h"
#include "platform/terminal_text.h"

namespace tv::cli {

namespace {

// The file an error names, unless the line names it already: its message quotes it ("Cannot
// open file \"...\"") or it is the subject itself.
std::string_view FileToName(const std::exception& error, std::string_view message,
                            std::string_view subjectPath) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (ours == nullptr || ours->File().empty() || ours->File() == subjectPath) return {};
    const std::string quoted = '"' + ours->File() + '"';
    if (message.find(quoted) != std::string_view::npos) return {};
    return ours->File();
}

}  // namespace

std::string ErrorLine(std::string_view subject, const std::exception& error,
                      std::string_view subjectPath) {
    const std::string message = ErrorBoxText(ErrorMessage(error));
    std::string line(subject);
    line += ": ";
    if (const std::string_view file = FileToName(error, message, subjectPath); !file.empty()) {
        line += file;
        line += ": ";
    }
    line += message;
    return TerminalText(line);
}

ProgressLine::ProgressLine(bool shown, std::string_view name)
    : shown_(shown), name_(TerminalText(name)) {}

ProgressLine::~ProgressLine() {
    if (started_) std::cerr << '\n';
}

void ProgressLine::Show(int percent) {
    if (!shown_ || percent == shownPercent_) return;
    shownPercent_ = percent;
    started_ = true;
    std::cerr << '\r' << name_ << ": " << percent << '%' << std::flush;
}

}  // namespace tv::cli
