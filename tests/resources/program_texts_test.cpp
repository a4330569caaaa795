// The build's reading of the program's texts file: every value arrives whole, in the program
// and in the desktop entry.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_texts.h"

namespace {

std::string Text(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(ProgramTexts, ReachTheProgramWhole) {
    const struct {
        const char* key;
        std::string read;
        std::string written;
    } cases[] = {
        {"Program/Description", Text(program_texts::kDescription),
         "Тайлы, по номерам; \"в один\" файл \\ 100% #1 ${HOME} @PROJECT_VERSION@ [a"},
        {"Author/Credit", Text(program_texts::kCredit), "  Авторы, и все; прочие"},
        {"Author/EMail", Text(program_texts::kEMail), "a=b@example.org"},
        {"Author/Site", Text(program_texts::kSite), "https://example.org/?a=1;b=2,c=3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read, c.written) << c.key;
}

TEST(ProgramTexts, ReachTheDesktopEntryWhole) {
    std::ifstream entry(TESSAVIEW_DESKTOP_ENTRY);
    std::vector<std::string> comments;
    for (std::string line; std::getline(entry, line);)
        if (line.starts_with("Comment")) comments.push_back(line);
    // A desktop entry's backslash starts an escape, so the one backslash is written as two.
    const std::string comment =
        "Тайлы, по номерам; \"в один\" файл \\\\ 100% #1 ${HOME} @PROJECT_VERSION@ [a";
    EXPECT_EQ(comments, (std::vector<std::string>{"Comment=" + comment, "Comment[ru]=" + comment}));
}

}  // namespace
