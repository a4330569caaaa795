/*
 * Tests for the error types: how a message is punctuated for the error box, the fixed and
 * errno-based texts each error carries, the file an error keeps, and how ErrorMessage words
 * exceptions from the standard library.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

namespace tv {
namespace {

// The cases pin the rule to the last byte's value: '7' (0x37) and '/' (0x2F) lie above '.' (0x2E)
// and get a period, while ' ', ')' and '"' lie below it and '.' equals it, so none is added; an
// empty message stays empty.
TEST(ErrorBoxText, AddsAPeriodOnlyAfterBytesAboveThePeriod) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Division by zero", "Division by zero."},
        {"'_17' is not a valid integer value", "'_17' is not a valid integer value."},
        {"ends in 7", "ends in 7."},
        {"ends in a period.", "ends in a period."},
        {"ends in a blank ", "ends in a blank "},
        {"ends in (parentheses)", "ends in (parentheses)"},
        {"ends in a quote\"", "ends in a quote\""},
        {"ends in a slash/", "ends in a slash/."},
        {"Кириллица", "Кириллица."},  // UTF-8 continuation bytes lie above the period
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(Errors, CarryTheRuntimeMessages) {
    EXPECT_STREQ(EDivByZero().what(), "Division by zero");
    EXPECT_STREQ(EReadError().what(), "Stream read error");
    EXPECT_STREQ(EWriteError().what(), "Stream write error");
    EXPECT_STREQ(EInvalidGraphic().what(), "Bitmap image is not valid");
    // The errno text follows the quoted path after a period and a space.
    EXPECT_STREQ(EFOpenError("/m/t1.bmp", ENOENT).what(),
                 "Cannot open file \"/m/t1.bmp\". No such file or directory");
    EXPECT_STREQ(EFCreateError("/ro/out.bmp", EACCES).what(),
                 "Cannot create file \"/ro/out.bmp\". Permission denied");
    EXPECT_STREQ(EDirOpenError("/m/", ENOTDIR).what(),
                 "Cannot open directory \"/m/\". Not a directory");
    EXPECT_STREQ(EDirReadError("/m/", EIO).what(),
                 "Cannot read directory \"/m/\". Input/output error");
}

// The file an error concerns travels with it; the first one named is the nearest and stays.
TEST(Errors, NameTheFileTheyConcern) {
    EXPECT_EQ(EFOpenError("/m/t1.bmp", ENOENT).File(), "/m/t1.bmp");
    EXPECT_EQ(EFCreateError("/o/out.bmp", "Not a regular file").File(), "/o/out.bmp");
    EXPECT_EQ(EDirReadError("/m/", EIO).File(), "/m/");
    // A default-built error names no file, and a second SetFile leaves the first name in place.
    EReadError error;
    EXPECT_EQ(error.File(), "");
    error.SetFile("/m/t2.bmp");
    error.SetFile("/m/");
    EXPECT_EQ(error.File(), "/m/t2.bmp");
}

TEST(ErrorMessage, WordsWhatTheLibraryThrowsInPlainTerms) {
    EXPECT_EQ(ErrorMessage(EDivByZero()), "Division by zero");
    EXPECT_EQ(ErrorMessage(std::bad_alloc()), "Not enough memory to finish this");
    // A filesystem_error with an empty path is still worded with its quoted path and its error
    // code's text.
    const std::filesystem::filesystem_error path("cannot make absolute path", "",
                                                 std::make_error_code(std::errc::invalid_argument));
    EXPECT_EQ(ErrorMessage(path), "Cannot use the path \"\". Invalid argument");
}

}  // namespace
}  // namespace tv
