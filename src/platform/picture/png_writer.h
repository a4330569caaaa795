// Writes a picture as an 8-bit RGB PNG file band by band from the top, compressed on a few
// threads while the bands come, so that memory stays flat whatever its size; to a file, replaced
// whole or not at all, or to a stream such as standard output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "picture_writer.h"
#include "platform/bitmap.h"
#include "png_stream.h"
#include "replacing_file.h"
#include "stream_output.h"

namespace tv {

class PngWriter : public PictureWriter {
  public:
    // Throws tv::Error when width x height is empty or more pixels than a BMP file holds
    // (BmpWriter::kMaxPixels).
    static void CheckSize(int64_t width, int64_t height);

    // Throws what CheckSize throws, then what ReplacingFile refuses (EFCreateError naming path),
    // and EWriteError when the file's first bytes cannot be written. threads compress the rows;
    // the file's bytes do not depend on their number.
    PngWriter(std::string path, int width, int height,
              std::span<const std::string> readOnlyFiles = {},
              int threads = png::ZlibStream::DefaultThreads());
    // The same to stream, written in order from its first byte: EStreamClosed when its reader
    // has gone.
    PngWriter(StreamOutput stream, int width, int height,
              int threads = png::ZlibStream::DefaultThreads());

    // Bands must come in order, each starting where the one before ended, the first at row 0:
    // std::invalid_argument otherwise, as for a band that does not fit the picture.
    void WriteRows(int firstRow, const Bitmap& band) override;

    // Rows never written are black. Ends the file and puts it in the target's place.
    void Commit() override;

  private:
    // Checks the size and starts the zlib stream; the caller then sets the output and calls Start.
    PngWriter(int width, int height, int threads);
    // Writes the signature and the header chunk.
    void Start();
    // Filters row under up into the zlib stream.
    void AddRow(const uint32_t* up, const uint32_t* row);

    // Writes a chunk: its length, type, data and CRC.
    void WriteChunk(const char (&type)[5], std::span<const uint8_t> data);
    // Gathers the zlib stream's bytes into IDAT chunks of a fixed size.
    void AddImageData(std::span<const uint8_t> bytes);
    void Write(std::span<iovec> pieces);

    int width_;
    int height_;
    int nextRow_ = 0;
    std::vector<uint32_t> rowAbove_;  // the row above the next: black above the picture
    std::optional<ReplacingFile> file_;
    std::optional<StreamOutput> stream_;
    uint64_t offset_ = 0;             // where the next bytes go in the file
    std::vector<uint8_t> imageData_;  // the next IDAT chunk's bytes, while it is not full
    png::ZlibStream zlib_;
};

}  // namespace tv
