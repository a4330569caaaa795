// tessaview-export: the window's Open and Save As without a window. Exports maps to BMP or PNG
// files (or a PNG to standard output) or web pages, or tells what Tessaview reads in a tile
// directory.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/grid_shape.h"
#include "cli/export_jobs.h"
#include "cli/open_map.h"
#include "cli/picture_files.h"
#include "cli/report.h"
#include "drawing/export.h"
#include "drawing/width_suggestion.h"
#include "platform/errors.h"
#include "platform/picture/png_writer.h"
#include "platform/picture/signal_cleanup.h"
#include "platform/picture/stream_output.h"
#include "platform/terminal_text.h"

namespace {

using tv::cli::ErrorLine;

constexpr std::string_view kUsage =
    "Usage: tessaview-export [--quiet] [-j N] [--columns N|auto] TILE OUT.bmp [TILE OUT.bmp ...]\n"
    "       tessaview-export [--columns N|auto] TILE OUT.png|-\n"
    "       tessaview-export [--columns N|auto] TILE OUT.html\n"
    "       tessaview-export --info [--list] [--columns N|auto] TILE\n"
    "\n"
    "Reads the directory of TILE (one tile file as it would be picked in Tessaview's open\n"
    "dialog; it need not exist), or TILE itself when it is a directory, as Tessaview does:\n"
    "lists its BMP files, orders them by tile number and works out the grid.\n"
    "\n"
    "With TILE OUT.bmp pairs, writes each map to its OUT.bmp as Tessaview's Save As does,\n"
    "the same bytes, and goes on after a map that fails. An OUT.bmp that fails keeps what\n"
    "it held. The exit status is 1 if any map failed; a mistake on the command line ends\n"
    "it at once with exit status 2.\n"
    "\n"
    "An OUT whose name ends in .png (in any letter case) gets a PNG file instead: 8-bit\n"
    "RGB, the same pixels. OUT given as - writes the PNG to standard output, which must\n"
    "not be a terminal; a reader that stops early (| head -c) ends the export with\n"
    "status 1 and no message. A name ending in .bmp, or without an extension, gets a BMP\n"
    "file. A name ending in .html or .htm gets a web page that shows the map zoomable in a\n"
    "browser, and beside it the folder OUT_files with the map's tiles at every zoom\n"
    "(OUT_files/{z}/{x}/{y}.png, 256 x 256) and a copy of Leaflet, which the page uses: the\n"
    "page and its folder work from any folder or web host, and are replaced together.\n"
    "Any other extension (.jpg, say) is a mistake on the command line, and so are\n"
    "two OUTs that are the same file and an OUT that is a tile of one of the maps (or a\n"
    "new BMP file in the folder of another).\n"
    "\n"
    "Each error is one line on standard error, \"OUT.bmp: message\" (with --info,\n"
    "\"TILE: message\"); a file that the message concerns but does not name stands in\n"
    "between: \"out.bmp: /maps/x/t10500.bmp: Stream read error.\"\n"
    "\n"
    "  --quiet    no progress on standard error (shown only when it is a terminal)\n"
    "  -j N, --jobs N, --jobs=N\n"
    "             export up to N maps at the same time (default: the number of\n"
    "             processors); each picture is the same as one at a time would be\n"
    "  --info     print the number of tiles, the grid's columns and rows, and the size of\n"
    "             the picture that an export writes\n"
    "  --list     with --info, then print the ordered tile list, one path per line\n"
    "  --columns N, --columns=N\n"
    "             take the grid to be N cells wide (N from 1 on) instead of the width\n"
    "             worked out from the tile numbers, for --info and for every map exported\n"
    "  --columns auto, --columns=auto\n"
    "             take the width at which the tiles' pictures continue best into one\n"
    "             another across their edges, found by reading each map's tiles once\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "  --         end of options: the names after it may start with a dash\n";

// The width --columns asks for: none (the inferred one), a number, or the pictures' suggestion.
struct Columns {
    enum class Kind { kInferred, kGiven, kSuggested } kind = Kind::kInferred;
    int32_t given = 0;
};

struct Options {
    bool version = false;
    bool quiet = false;
    bool info = false;
    bool list = false;
    unsigned jobs = 0;  // maps exported at once; 0: as many as there are processors
    Columns columns;
    std::vector<std::string> names;  // TILE, or TILE OUT pairs
};

// The OUT that stands for standard output.
constexpr std::string_view kStandardOutput = "-";

class UsageError : public tv::Error {
  public:
    using Error::Error;
};

// Whether --help stands among the options: it answers whatever else they hold.
bool AsksForHelp(const std::vector<std::string_view>& args) {
    for (const std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == "--help") return true;
    }
    return false;
}

// The value of --columns: "auto", or a number of cells from 1 on in decimal digits.
Columns ParseColumns(std::string_view value) {
    if (value == "auto") return {Columns::Kind::kSuggested};
    int32_t width = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
    if (error != std::errc() || end != value.data() + value.size() || width < 1)
        throw UsageError("--columns takes a number of cells from 1 on, or auto, not \"" +
                         std::string(value) + "\"");
    return {Columns::Kind::kGiven, width};
}

// The value of -j: a number of maps from 1 on in decimal digits.
unsigned ParseJobs(std::string_view value) {
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    if (error != std::errc() || end != value.data() + value.size() || jobs < 1)
        throw UsageError("-j takes a number of maps from 1 on, not \"" + std::string(value) + "\"");
    return jobs;
}

Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            options.names.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--info") {
            options.info = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "-j" || arg == "--jobs") {
            if (i + 1 == args.size()) throw UsageError("-j takes a number of maps");
            options.jobs = ParseJobs(args[++i]);
        } else if (arg.starts_with("--jobs=")) {
            options.jobs = ParseJobs(arg.substr(7));
        } else if (arg.starts_with("-j")) {
            options.jobs = ParseJobs(arg.substr(2));
        } else if (arg == "--columns") {
            if (i + 1 == args.size()) throw UsageError("--columns takes a number of cells or auto");
            options.columns = ParseColumns(args[++i]);
        } else if (arg.starts_with("--columns=")) {
            options.columns = ParseColumns(arg.substr(10));
        } else {
            throw UsageError("Unknown option \"" + std::string(arg) + "\"");
        }
    }
    if (options.version) return options;
    if (options.info) {
        if (options.names.size() != 1) throw UsageError("--info takes one tile file");
    } else {
        if (options.list) throw UsageError("--list goes with --info");
        if (options.names.empty()) throw UsageError("No tile file given");
        if (options.names.size() % 2 != 0)
            throw UsageError("No picture file given for \"" + options.names.back() + "\"");
    }
    if (!options.info) {
        size_t toStandardOutput = 0;
        for (size_t i = 1; i < options.names.size(); i += 2)
            toStandardOutput += options.names[i] == kStandardOutput ? 1 : 0;
        if (toStandardOutput > 1) throw UsageError("Only one picture can go to standard output");
        for (size_t i = 1; i < options.names.size(); i += 2) {
            if (options.names[i] == kStandardOutput) continue;
            if (const std::string refusal = tv::cli::PictureTypeRefusal(options.names[i]);
                !refusal.empty())
                throw UsageError(refusal);
        }
    }
    // An empty name would be taken as the current directory, or fail deep in the library.
    for (size_t i = 0; i < options.names.size(); ++i) {
        if (!options.names[i].empty()) continue;
        if (options.info || i % 2 == 0) throw UsageError("No tile file name given");
        throw UsageError("No picture file name given for \"" + options.names[i - 1] + "\"");
    }
    return options;
}

// TILE's map, as wide as --columns asks.
tv::LoadedMap OpenMap(const std::string& tile, const Columns& columns) {
    tv::LoadedMap map = tv::cli::OpenMap(tile);
    if (columns.kind == Columns::Kind::kGiven) {
        map.ChosenColCount = columns.given;
    } else if (columns.kind == Columns::Kind::kSuggested) {
        map.SuggestedColCount =
            *tv::SuggestColCount(map.Files, map.InferredColCount, [] { return false; });
        map.ChosenColCount = map.SuggestedColCount;
    }
    map.ColCount = map.ChosenColCount.value_or(map.InferredColCount);
    return map;
}

void PrintInfo(const tv::LoadedMap& map, bool list) {
    const int32_t rowCount = tv::HeightRule(map.Files.Files(), map.ColCount);
    std::cout << "tiles: " << map.Files.Size() << '\n'
              << "columns: " << map.ColCount << '\n'
              << "rows: " << rowCount << '\n'
              << "size: " << int64_t{map.ColCount} * 64 << 'x' << (int64_t{rowCount} + 10) * 32
              << '\n';
    if (list) {
        for (const std::string& file : map.Files.Files())
            std::cout << tv::TerminalText(file) << '\n';
    }
}

int RunInfo(const Options& options) {
    const std::string& tile = options.names.front();
    try {
        PrintInfo(OpenMap(tile, options.columns), options.list);
    } catch (const std::exception& error) {
        std::cerr << ErrorLine(tile, error) << '\n';
        return 1;
    }
    return 0;
}

// Writes TILE's map to the picture whose absolute path is outPath.
void ExportMap(const std::string& tile, const Columns& columns, const std::string& outPath,
               const std::function<void(int percent)>& progress) {
    const tv::LoadedMap map = OpenMap(tile, columns);
    int32_t rowCount = 0;
    tv::PanoramaExport exporter(map.Files, map.ColCount, rowCount, outPath);
    exporter.Run(progress);
}

// Writes TILE's map as a PNG to standard output.
void ExportMapToStandardOutput(const std::string& tile, const Columns& columns) {
    // A picture's bytes would garble the terminal; a pipe or a file is what a user means.
    if (isatty(STDOUT_FILENO) == 1)
        throw tv::Error("Standard output is a terminal: send the picture to a pipe or a file");
    const tv::LoadedMap map = OpenMap(tile, columns);
    int32_t rowCount = 0;
    tv::PanoramaExport exporter(
        map.Files, map.ColCount, rowCount, [](int64_t width, int64_t height) {
            tv::PngWriter::CheckSize(width, height);
            return std::make_unique<tv::PngWriter>(
                tv::StreamOutput(STDOUT_FILENO), static_cast<int>(width), static_cast<int>(height));
        });
    exporter.Run([](int) {});
}

int RunExport(const Options& options) {
    const size_t count = options.names.size() / 2;
    const unsigned jobs = options.jobs > 0 ? options.jobs : tv::cli::ProcessorCount();
    std::vector<tv::cli::Pair> pairs;
    std::vector<std::string> outs;
    for (size_t map = 0; map < count; ++map) {
        pairs.push_back({options.names[2 * map], options.names[2 * map + 1]});
        outs.push_back(options.names[2 * map + 1]);
    }
    // Maps written at the same time into one file, or into another's tile, would each come out
    // as the threads happened to meet: the call is refused before anything is written.
    if (const std::string refusal = tv::cli::SharedFileRefusal(pairs, jobs); !refusal.empty())
        throw UsageError(refusal);
    // A pipeline's standard error is often the user's terminal, where a progress line would
    // interleave with what the next program prints.
    const bool toPipe = std::find(outs.begin(), outs.end(), kStandardOutput) != outs.end();
    tv::cli::MapsProgress progress(!options.quiet && !toPipe && isatty(STDERR_FILENO) == 1, outs);
    std::atomic<bool> failed{false};
    tv::cli::RunAtOnce(count, jobs, [&](size_t map) {
        const std::string& out = outs[map];
        std::string outPath;
        int shown = -1;
        try {
            if (out == kStandardOutput) {
                ExportMapToStandardOutput(options.names[2 * map], options.columns);
            } else {
                outPath = tv::cli::Absolute(out);
                ExportMap(options.names[2 * map], options.columns, outPath, [&](int percent) {
                    if (percent != std::exchange(shown, percent)) progress.Show(map, percent);
                });
            }
        } catch (const tv::EStreamClosed&) {
            // The reader took what it wanted (head -c, say): nothing for the user to act on.
            failed = true;
        } catch (const std::exception& error) {
            failed = true;
            progress.Error(ErrorLine(out, error, outPath));
        }
        progress.Done(map);
    });
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails, as on a full disk, and is reported with the
    // temporary file removed, rather than ending the program with it left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader of standard output that goes away makes a write fail, and the export end with
    // status 1, rather than the program die by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Ctrl+C or a closing terminal during an export leaves no temporary file behind.
    tv::InstallSignalCleanup();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (AsksForHelp(args)) {
        std::cout << kUsage;
        return 0;
    }
    try {
        const Options options = ParseOptions(args);
        if (options.version) {
            std::cout << "tessaview-export " TESSAVIEW_VERSION "\n";
            return 0;
        }
        return options.info ? RunInfo(options) : RunExport(options);
    } catch (const UsageError& error) {
        // One line naming the mistake and where to look, rather than the whole usage.
        std::cerr << ErrorLine("tessaview-export", error) << "\nTry 'tessaview-export --help'\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << ErrorLine("tessaview-export", error) << '\n';
        return 1;
    }
}
