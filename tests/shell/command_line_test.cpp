// tessaview's command line: the usage and the version without a display, what it refuses, and a
// TILE, as the system's bytes, opening its map with the open dialog then in its folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "map_fixture.h"
#include "modal_driver.h"
#include "platform/widgets/picture_dialog.h"
#include "qt_printers.h"
#include "shell_lookup.h"
#include "support/temp_dir.h"
#include "tform1.h"

namespace {

using namespace test_map;
using command_line::Request;

// A folder name as an archive made on Windows leaves it: "Карта" in code page 1251, which is not
// UTF-8, then the same word in UTF-8.
const std::string kCp1251Folder = "\xCA\xE0\xF0\xF2\xE0 Карта/";
const std::string kCp1251Tile = kCp1251Folder + "t1002.bmp";

TEST(CommandLine, AnswersHelpAndVersionFirst) {
    const struct {
        std::vector<std::string_view> args;
        Request request;
    } cases[] = {
        {{}, Request::kStart},
        {{"t1002.bmp"}, Request::kStart},
        {{"--help"}, Request::kHelp},
        {{"--version"}, Request::kVersion},
        {{"-platform", "xcb", "t1002.bmp", "--version"}, Request::kVersion},
        {{"--version", "--help"}, Request::kVersion},
        {{"--", "--help"}, Request::kStart},  // a file named --help
        {{"-help"}, Request::kStart},         // not ours: refused once Qt has had its options
    };
    for (const auto& c : cases) {
        EXPECT_EQ(command_line::EarlyRequest(c.args), c.request)
            << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, TakesOneTileAsTheSystemsBytesAndRefusesTheRest) {
    const struct {
        std::vector<std::string_view> args;
        std::optional<std::string> tile;
        std::string refusal;
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"t1002.bmp"}, "t1002.bmp", ""},
        {{kCp1251Tile}, kCp1251Tile, ""},
        {{"-"}, "-", ""},
        {{"--", "-x.bmp"}, "-x.bmp", ""},
        {{"--", "--"}, "--", ""},
        {{"-x"}, std::nullopt, "Unknown option \"-x\""},
        {{"--verbose", "t1002.bmp"}, std::nullopt, "Unknown option \"--verbose\""},
        {{"t1002.bmp", "-x"}, std::nullopt, "Unknown option \"-x\""},
        {{"a.bmp", "b.bmp"}, std::nullopt, "One TILE at most: \"b.bmp\" is one too many"},
        // Control bytes do not reach the terminal: written out as tessaview-export writes
        // them, the C1 controls too, in UTF-8 or as raw bytes.
        {{"-\x1b]0;x\a"}, std::nullopt, "Unknown option \"-\\033]0;x\\a\""},
        {{"-\xc2\x9b"
          "2J"},
         std::nullopt,
         "Unknown option \"-\\302\\2332J\""},
        {{"a.bmp", "b\x9b.bmp"}, std::nullopt, "One TILE at most: \"b\\233.bmp\" is one too many"},
    };
    for (const auto& c : cases) {
        const command_line::Arguments read = command_line::ReadArguments(c.args);
        EXPECT_EQ(read.refusal, c.refusal) << ::testing::PrintToString(c.args);
        if (c.refusal.empty()) {
            EXPECT_EQ(read.tile, c.tile) << ::testing::PrintToString(c.args);
        }
    }
}

// Before the application object takes Qt's options out, they are passed over with their values,
// wherever they stand (Qt knows no "--"); what is left is read as after.
TEST(CommandLine, PassesOverQtsOptionsBeforeQtTakesThem) {
    const struct {
        std::vector<std::string_view> args;
        std::optional<std::string> tile;
        std::string refusal;
    } cases[] = {
        {{"-platform", "xcb", "t1002.bmp"}, "t1002.bmp", ""},
        {{"--platform", "offscreen", "-reverse", "-style=fusion", "t1002.bmp"}, "t1002.bmp", ""},
        {{"-qwindowtitle", "-x", "-display", ":1", "t1002.bmp"}, "t1002.bmp", ""},
        {{"--", "-platform", "xcb", "-x.bmp"}, "-x.bmp", ""},
        {{"-platform", "xcb", "--bogus"}, std::nullopt, "Unknown option \"--bogus\""},
        {{"-style", "fusion", "-bogus"}, std::nullopt, "Unknown option \"-bogus\""},
        {{"-display", ":1", "a.bmp", "b.bmp"},
         std::nullopt,
         "One TILE at most: \"b.bmp\" is one too many"},
    };
    for (const auto& c : cases) {
        const command_line::Arguments read =
            command_line::ReadArguments(c.args, command_line::QtOptions::kStillThere);
        EXPECT_EQ(read.refusal, c.refusal) << ::testing::PrintToString(c.args);
        if (c.refusal.empty()) {
            EXPECT_EQ(read.tile, c.tile) << ::testing::PrintToString(c.args);
        }
    }
}

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program with a bare environment: no display unless the platform is named.
Outcome RunProgram(const QStringList& args, const QString& platform = {}) {
    const tv::test::TempDir runtime;
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path().string()));
    if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TESSAVIEW_PROGRAM, args);
    // A program that opened its window instead would not end: the wait is a bound, not a measure.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(CommandLine, PrintsHelpAndVersionWithoutADisplay) {
    const QString usage = QString::fromUtf8(command_line::kUsage.data(),
                                            static_cast<qsizetype>(command_line::kUsage.size()));
    const struct {
        QStringList args;
        QString out;
    } cases[] = {
        {{"--help"}, usage},
        {{"--version"}, "tessaview 1.2.0.0\n"},
        {{"t1002.bmp", "--help"}, usage},
    };
    for (const auto& c : cases) {
        const Outcome run = RunProgram(c.args);
        EXPECT_EQ(run.status, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, "") << c.args.join(' ').toStdString();
    }
}

TEST(CommandLine, RefusesAnUnknownOptionWithTheUsage) {
    const QString usage = QString::fromUtf8(command_line::kUsage.data(),
                                            static_cast<qsizetype>(command_line::kUsage.size()));
    const struct {
        QStringList args;
        QString platform;
        QString refusal;
    } cases[] = {
        {{"-x"}, "offscreen", "tessaview: Unknown option \"-x\"\n"},
        {{"--", "a.bmp", "b.bmp"},
         "offscreen",
         "tessaview: One TILE at most: \"b.bmp\" is one too many.\n"},
        // Qt's own options are Qt's: -platform is taken, and what follows it is refused.
        {{"-platform", "offscreen", "--frobnicate"},
         "",
         "tessaview: Unknown option \"--frobnicate\"\n"},
        // Without a display, before Qt would need one.
        {{"--bogus"}, "", "tessaview: Unknown option \"--bogus\"\n"},
        {{"-platform", "xcb", "a.bmp", "b.bmp"},
         "",
         "tessaview: One TILE at most: \"b.bmp\" is one too many.\n"},
        {{"--bogus\u009b2J"}, "", "tessaview: Unknown option \"--bogus\\302\\2332J\"\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunProgram(c.args, c.platform);
        EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, "") << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.refusal + usage) << c.args.join(' ').toStdString();
    }
}

// The options Qt takes on every platform are taken out before the program reads its own. Each is
// followed by -display, which only the X11 platform takes: left over under offscreen, it is the
// first option refused, unless the one before it was left over too.
TEST(CommandLine, QtTakesItsOwnOptions) {
    const QStringList options[] = {
        {"-reverse"},
        {"--reverse"},
        {"-widgetcount"},
        {"-style", "fusion"},
        {"-style=fusion"},
        {"--style=fusion"},
        {"-stylesheet=none.qss"},
        {"-platformpluginpath", "/nonexistent"},
        {"-platformtheme", "none"},
        {"-qwindowgeometry", "100x100"},
        {"-qwindowicon", "none"},
        {"-qwindowtitle", "Tessaview"},
        {"-session", "none"},
        {"-qmljsdebugger=port:3768"},
    };
    for (const QStringList& option : options) {
        const Outcome run = RunProgram(
            QStringList{"-platform", "offscreen"} + option + QStringList{"-display", ":1"},
            "offscreen");
        EXPECT_EQ(run.status, 2) << option.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("tessaview: Unknown option \"-display\"\n"))
            << option.join(' ').toStdString() << ": " << run.err.toStdString();
    }
}

TEST(CommandLine, ATileOpensItsMapAndTheOpenDialogThenStartsInItsFolder) {
    const tv::test::TempDir dir;
    const tv::TileList files = WriteMap(dir);
    TForm1 form;
    form.show();
    form.OpenTile(dir.Dir() + "t1002.bmp");
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, kColumns, 0, 0)), "");

    // A bare name typed into the dialog is taken from that folder.
    ModalDriver driver;
    driver.Then<tv::PictureDialog>(
        [](tv::PictureDialog& dialog) { TypeFileNameAndEnter(dialog, "t1005.bmp"); });
    Choose(form, "NFOpen");
    EXPECT_EQ(Named<QLabel>(form, "LPathOpen").text().toStdString(), dir.Dir());
    EXPECT_EQ(Named<QLabel>(form, "LFileName").text(), "t1005.bmp");
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().join(',').toStdString();
}

TEST(CommandLine, OpensAMapInAFolderNamedInAnotherCodePage) {
    const tv::test::TempDir dir;
    const std::string folder = dir.Dir() + kCp1251Folder;
    const tv::TileList files = WriteMap(folder);
    TForm1 form;
    form.show();
    form.OpenTile(folder + "t1002.bmp");
    EXPECT_EQ(Difference(Shown(form), WalkedOver(Erased(form), files, kColumns, 0, 0)), "");
    // Shown for the eye as the dialogs show it: a name that is not UTF-8 read as cp1251, marked.
    const QString shown = Named<QLabel>(form, "LPathOpen").text();
    EXPECT_TRUE(shown.endsWith("/Карта РљР°СЂС‚Р° [cp1251]/")) << shown.toStdString();
}

}  // namespace
