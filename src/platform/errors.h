// The runtime's errors: exception types carrying the exact message texts the user sees,
// and the text rule of the standard error box.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tv {

// Every error the program shows to the user; what() is the message as the runtime words it.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // The file the error concerns (a tile, a directory, the picture being written), so that the
    // user can find it: the error box shows it in its details, the command line beside the
    // message. Empty when no file is known. The first file named stays: it is the nearest.
    const std::string& File() const { return file_; }
    void SetFile(std::string_view file) {
        if (file_.empty()) file_ = file;
    }

  private:
    std::string file_;
};

// A text that is not a valid integer: "'%s' is not a valid integer value".
class EConvertError : public Error {
  public:
    explicit EConvertError(std::string_view text);
};

class EDivByZero : public Error {
  public:
    EDivByZero() : Error("Division by zero") {}
};

// The errors about one file or directory name it as their File().

// "Cannot open file \"%s\". %s": the path and the system's reason for errno.
class EFOpenError : public Error {
  public:
    EFOpenError(std::string_view path, int errorNumber);
    // The same with a reason of our own, where the system has no errno for it.
    EFOpenError(std::string_view path, std::string_view reason);
};

// "Cannot create file \"%s\". %s": the path and the system's reason for errno.
class EFCreateError : public Error {
  public:
    EFCreateError(std::string_view path, int errorNumber);
    // The same with a reason of our own, where the system has no errno for it.
    EFCreateError(std::string_view path, std::string_view reason);
};

// "Cannot open directory \"%s\". %s": a directory that cannot be listed, and the system's reason.
class EDirOpenError : public Error {
  public:
    EDirOpenError(std::string_view path, int errorNumber);
};

// "Cannot read directory \"%s\". %s": a listing that broke off, and the system's reason.
class EDirReadError : public Error {
  public:
    EDirReadError(std::string_view path, int errorNumber);
};

class EReadError : public Error {
  public:
    EReadError() : Error("Stream read error") {}
};

class EWriteError : public Error {
  public:
    EWriteError() : Error("Stream write error") {}
};

class EInvalidGraphic : public Error {
  public:
    EInvalidGraphic() : Error("Bitmap image is not valid") {}
};

// The message shown for any error: what() of the runtime's errors; our own words for what the
// standard library throws (running out of memory, a path it cannot handle), never its internals.
std::string ErrorMessage(const std::exception& error);

// The system's reason for errno, without trailing blanks and periods, as the file errors quote it.
std::string SystemReason(int errorNumber);

// The text of the standard error box: the message, with a period added when its last byte
// sorts above the period (after a letter or digit, not after ".", " ", ")" or a quote).
std::string ErrorBoxText(std::string_view message);

}  // namespace tv
