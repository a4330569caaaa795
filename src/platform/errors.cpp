/*
 * Builds the exact texts of the runtime's errors and turns any caught exception into a message for
 * the user. Each file error joins a fixed phrase, the quoted path and a reason, and records the
 * path with SetFile. The errno forms get their reason from SystemReason; the open and create
 * errors then hand it to their reason form. ErrorMessage chooses the words by the exception's
 * dynamic type, and ErrorBoxText adds the closing period.
 */
#include "errors.h"

#include <cstring>
#include <filesystem>
#include <new>

namespace tv {

namespace {

// For example, "12x" gives "'12x' is not a valid integer value".
std::string ConvertMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

// For example, ("Cannot open file", "/a/b", "Permission denied") gives: Cannot open file "/a/b".
// Permission denied
std::string FileError(std::string_view what, std::string_view path, std::string_view reason) {
    std::string text(what);
    text += " \"";
    text += path;
    text += "\". ";
    text += reason;
    return text;
}

}  // namespace

EConvertError::EConvertError(std::string_view text) : Error(ConvertMessage(text)) {}

EFOpenError::EFOpenError(std::string_view path, int errorNumber)
    : EFOpenError(path, SystemReason(errorNumber)) {}

EFOpenError::EFOpenError(std::string_view path, std::string_view reason)
    : Error(FileError("Cannot open file", path, reason)) {
    SetFile(path);
}

EFCreateError::EFCreateError(std::string_view path, int errorNumber)
    : EFCreateError(path, SystemReason(errorNumber)) {}

EFCreateError::EFCreateError(std::string_view path, std::string_view reason)
    : Error(FileError("Cannot create file", path, reason)) {
    SetFile(path);
}

EDirOpenError::EDirOpenError(std::string_view path, int errorNumber)
    : Error(FileError("Cannot open directory", path, SystemReason(errorNumber))) {
    SetFile(path);
}

EDirReadError::EDirReadError(std::string_view path, int errorNumber)
    : Error(FileError("Cannot read directory", path, SystemReason(errorNumber))) {
    SetFile(path);
}

std::string ErrorMessage(const std::exception& error) {
    // Error is tested first, so the runtime's own wording is kept as it is.
    if (dynamic_cast<const Error*>(&error) != nullptr) return error.what();
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return "Not enough memory to finish this";
    // The error code's value is read as an errno number, and only the first path is named.
    if (const auto* path = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        std::string text = "Cannot use the path \"";
        text += path->path1().native();
        text += "\". ";
        text += SystemReason(path->code().value());
        return text;
    }
    return error.what();
}

std::string SystemReason(int errorNumber) {
    // strerror_r rather than strerror: several maps may be exported, and fail, at the same time.
    // This is the GNU strerror_r, which returns the text (in buf or a static one).
    char buf[256];
    std::string reason = strerror_r(errorNumber, buf, sizeof buf);
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.')) reason.pop_back();
    return reason;
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The comparison is unsigned, so a last byte of 0x80 or above also gets a period. ")" and a
    // space sort below "." and get none. An empty message stays empty.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

}  // namespace tv
