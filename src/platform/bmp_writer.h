// Writes a picture as a 32-bit BMP file band by band, so that memory stays flat whatever its
// size, and replaces the target whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bitmap.h"

namespace tv {

// Writes into a temporary file beside the target (".<name>.XXXXXX"); Commit renames it over the
// target. Until then the target keeps its old content, and a writer destroyed without a
// successful Commit removes the temporary file. A target that is a symbolic link stays one: the
// picture replaces the file it leads to. A file replaced keeps its permission bits.
class BmpWriter {
  public:
    // Throws tv::Error when width x height is empty or too large for a BMP file's 32-bit sizes.
    static void CheckSize(int64_t width, int64_t height);

    // Throws EFCreateError naming path when the temporary file cannot be created, EWriteError when
    // it cannot be written, and what CheckSize throws.
    BmpWriter(std::string path, int width, int height);
    BmpWriter(const BmpWriter&) = delete;
    BmpWriter& operator=(const BmpWriter&) = delete;
    ~BmpWriter();

    // Writes band's rows as rows firstRow .. firstRow + band.Height() - 1 of the picture (counted
    // from the top), in any order; rows never written are black. Throws EWriteError on a failed
    // write, std::invalid_argument when the band does not fit the picture.
    void WriteRows(int firstRow, const Bitmap& band);

    // Brings the file to its full length, flushes it to disk and renames it over the target,
    // then flushes the directory. Throws EWriteError when the file cannot reach its length or be
    // flushed, EFCreateError naming the target when the rename fails.
    void Commit();

  private:
    void WriteAt(const uint8_t* bytes, size_t count, uint64_t offset) const;

    std::string path_;      // as the caller names it, for messages
    std::string target_;    // the file that is replaced: path_ with its symbolic links followed
    std::string tempPath_;  // empty once renamed
    int width_;
    int height_;
    int fd_ = -1;
    std::vector<uint8_t> fileRows_;  // a band in file order, kept between bands
};

// Writes picture to path through a BmpWriter in one band.
void WriteBmp(const std::string& path, const Bitmap& picture);

}  // namespace tv
