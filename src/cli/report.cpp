/*
 * Builds the lines written on standard error: ErrorLine joins a subject, a file the error names if
 * the line lacks it, and the error box's message, escaped for the terminal. MapsProgress keeps
 * each map's share under one mutex for all threads, redraws the progress line only when its text
 * changes, and writes error lines over it so it stays last. The destructor ends a drawn progress
 * line.
 */
#include "report.h"

#include <iostream>
#include <utility>

#include "platform/errors.h"
#include "platform/terminal_text.h"

namespace tv::cli {

namespace {

// The file an error names, unless the line names it already: its message quotes it ("Cannot
// open file \"...\"") or it is the subject itself.
std::string_view FileToName(const std::exception& error, std::string_view message,
                            std::string_view subjectPath) {
    // Only this program's Error carries a file; any other exception adds none.
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (ours == nullptr || ours->File().empty() || ours->File() == subjectPath) return {};
    // A file already quoted in the message, as in Cannot open file "a.bmp", is not named twice.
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

MapsProgress::MapsProgress(bool shown, std::vector<std::string> outs)
    : shown_(shown), outs_(std::move(outs)), percents_(outs_.size(), 0) {
    // Escaped once here, so every line Draw builds from them is escaped.
    for (std::string& out : outs_) out = TerminalText(out);
}

MapsProgress::~MapsProgress() {
    // The progress line has no newline of its own; without this, the shell's prompt would follow
    // it.
    if (!line_.empty()) std::cerr << '\n' << std::flush;
}

void MapsProgress::Show(size_t map, int percent) {
    if (!shown_) return;
    const std::lock_guard lock(mutex_);
    percents_[map] = percent;
    Draw();
}

void MapsProgress::Done(size_t map) {
    const std::lock_guard lock(mutex_);
    percents_[map] = 100;
    ++done_;
    // With one map, Done draws nothing, so the line keeps the last share Show gave.
    if (shown_ && outs_.size() > 1) Draw();
}

void MapsProgress::Error(const std::string& line) {
    const std::lock_guard lock(mutex_);
    if (line_.empty()) {
        std::cerr << line << '\n' << std::flush;
        return;
    }
    // Over the progress line, blanked, which then follows below.
    std::cerr << '\r' << std::string(line_.size(), ' ') << '\r' << line << '\n'
              << line_ << std::flush;
}

void MapsProgress::Draw() {
    std::string line;
    if (outs_.size() == 1) {
        line = outs_.front() + ": " + std::to_string(percents_.front()) + '%';
    } else {
        int total = 0;
        for (const int percent : percents_) total += percent;
        // The mean truncates: shares 100, 50 and 0 give 150 / 3 = 50, and 100, 100, 99 give 99,
        // never 100 early.
        line = "Maps done: " + std::to_string(done_) + " of " + std::to_string(outs_.size()) +
               ", " + std::to_string(total / static_cast<int>(outs_.size())) + '%';
    }
    // Repeated Show calls with the same share write nothing.
    if (line == line_) return;
    // A shorter line than the one before (the share's digits) leaves no trace of it.
    const size_t blank = line_.size() > line.size() ? line_.size() - line.size() : 0;
    line_ = std::move(line);
    std::cerr << '\r' << line_ << std::string(blank, ' ') << std::flush;
}

}  // namespace tv::cli
