// What tessaview-export tells on standard error: a line for each error, and the progress line.
// Every name in them is escaped for the terminal.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tv::cli {

// The line reporting error about subject (the picture being written, or the tile --info reads),
// one format for every error, so that a script can pick it apart: "subject: message." or, where
// the error names a file that neither its message quotes already nor subjectPath (the subject's
// absolute path) is, "subject: file: message.". The message is the error box's text.
std::string ErrorLine(std::string_view subject, const std::exception& error,
                      std::string_view subjectPath = {});

// One line on standard error that counts up while a map is written.
class ProgressLine {
  public:
    ProgressLine(bool shown, std::string_view name);
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine();

    void Show(int percent);

  private:
    bool shown_;
    std::string name_;
    int shownPercent_ = -1;
    bool started_ = false;
};

}  // namespace tv::cli
