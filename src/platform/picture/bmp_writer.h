// Writes a picture as a 32-bit BMP file band by band, so that memory stays flat whatever its
// size, and replaces the target whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "picture_writer.h"
#include "platform/bitmap.h"
#include "replacing_file.h"

namespace tv {

// The BMP encoding over a ReplacingFile: until Commit the target keeps its old content, and a
// writer destroyed without a successful Commit leaves it so, with nothing beside it.
class BmpWriter : public PictureWriter {
  public:
    // The most pixels a BMP file holds: its size (bfSize) is 32 bits, headers and pixels together.
    static const uint64_t kMaxPixels;

    // Throws tv::Error when width x height is empty or more than kMaxPixels.
    static void CheckSize(int64_t width, int64_t height);

    // Throws what CheckSize throws, then what ReplacingFile refuses (EFCreateError naming path:
    // among others a target that is one of readOnlyFiles, the map's tiles), and EWriteError when
    // the headers cannot be written.
    BmpWriter(std::string path, int width, int height,
              std::span<const std::string> readOnlyFiles = {});

    // Writes band's rows as rows firstRow .. firstRow + band.Height() - 1 of the picture (counted
    // from the top), in any order, each row once; rows never written are black. The pixels go to
    // the file straight from the band's memory, so their unused top byte must be 0, as Bitmap
    // has it; black stretches are not written at all but left as holes in the file.
    // Throws EWriteError on a failed write, std::invalid_argument when the band does not fit the
    // picture.
    void WriteRows(int firstRow, const Bitmap& band) override;

    // Brings the file to its full length and puts it in the target's place (ReplacingFile's
    // Commit). Throws EWriteError when the file cannot reach its length or be flushed,
    // EFCreateError naming the target when it cannot take its place.
    void Commit() override;

  private:
    int width_;
    int height_;
    ReplacingFile file_;
};

// Writes picture to path through a BmpWriter in one band.
void WriteBmp(const std::string& path, const Bitmap& picture);

}  // namespace tv
