// What tessaview-export tells on standard error: a line for each error, and the progress line.
// Every name in them is escaped for the terminal.
#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tv::cli {

// The line reporting error about subject (the picture being written, or the tile --info reads),
// one format for every error, so that a script can pick it apart: "subject: message." or, where
// the error names a file that neither its message quotes already nor subjectPath (the subject's
// absolute path) is, "subject: file: message.". The message is the error box's text.
std::string ErrorLine(std::string_view subject, const std::exception& error,
                      std::string_view subjectPath = {});

// The progress of an export on standard error, from any number of threads at once: one line,
// "out.bmp: 42%" for one map, "Maps done: 3 of 8, 42%" for several, the share being the mean of
// the maps' own. Error lines go above it, so that it stays the last line until the end.
class MapsProgress {
  public:
    // Shows nothing but the errors unless shown; outs are the pictures being written.
    MapsProgress(bool shown, std::vector<std::string> outs);
    MapsProgress(const MapsProgress&) = delete;
    MapsProgress& operator=(const MapsProgress&) = delete;
    ~MapsProgress();

    // map (an index into outs) is percent written; when it is done, written or not, Done.
    void Show(size_t map, int percent);
    void Done(size_t map);
    // Writes line, one error, to standard error.
    void Error(const std::string& line);

  private:
    void Draw();  // with mutex_ held

    std::mutex mutex_;
    bool shown_;
    std::vector<std::string> outs_;  // escaped for the terminal
    std::vector<int> percents_;
    size_t done_ = 0;
    std::string line_;  // the line shown last
};

}  // namespace tv::cli
