#include "bmp_header.h"

#include <algorithm>

#include "bmp_byte_reader.h"
#include "bmp_format.h"
#include "bmp_masks.h"

namespace tv {

namespace {

bool IsWindowsHeaderSize(uint32_t size) {
    return size == bmp::kInfoHeaderSize || size == bmp::kV2HeaderSize ||
           size == bmp::kV3HeaderSize || size == bmp::kV4HeaderSize || size == bmp::kV5HeaderSize;
}

// Every other size from 16 to 64 bytes is an OS/2 2.x header cut short after some field.
bool IsOs2HeaderSize(uint32_t size) {
    return size >= bmp::kOs2MinHeaderSize && size <= bmp::kOs2MaxHeaderSize &&
           !IsWindowsHeaderSize(size);
}

bool IsBitfields(uint32_t compression) {
    return compression == bmp::kBiBitfields || compression == bmp::kBiAlphaBitfields;
}

// Only a 40-byte header leaves its masks (red, green, blue and, with BI_ALPHABITFIELDS, alpha)
// to the DWORDs after it; the longer Windows headers hold them.
size_t MaskBytesAfterHeader(const BmpHeader& header) {
    if (header.biSize != bmp::kInfoHeaderSize) return 0;
    if (header.biCompression == bmp::kBiBitfields) return 12;
    if (header.biCompression == bmp::kBiAlphaBitfields) return 16;
    return 0;
}

void ReadCoreFields(BmpByteReader& in, BmpHeader& header) {
    header.biWidth = in.U16();
    header.biHeight = in.U16();
    header.biPlanes = in.U16();
    header.biBitCount = in.U16();
}

void ReadInfoFields(BmpByteReader& in, BmpHeader& header) {
    header.biWidth = in.I32();
    header.biHeight = in.I32();
    header.biPlanes = in.U16();
    header.biBitCount = in.U16();
    header.biCompression = in.U32();
    in.Skip(12);  // biSizeImage and the resolutions: the pixels' size follows from the rest
    header.biClrUsed = in.U32();
    in.Skip(4);  // biClrImportant
    // From 40 bytes on an OS/2 2.x header holds its own fields, not masks.
    if (!IsWindowsHeaderSize(header.biSize)) return;
    header.bV5RedMask = in.U32();
    header.bV5GreenMask = in.U32();
    header.bV5BlueMask = in.U32();
}

BmpFault CheckCompression(const BmpHeader& header, bool topDown) {
    const int bitCount = header.biBitCount;
    switch (header.biCompression) {
        case bmp::kBiRgb:
            return BmpFault::kNone;
        case bmp::kBiRle8:
        case bmp::kBiRle4:
            if (bitCount != (header.biCompression == bmp::kBiRle8 ? 8 : 4))
                return BmpFault::kBadCompression;
            return topDown ? BmpFault::kTopDownRle : BmpFault::kNone;
        case bmp::kBiBitfields:
        case bmp::kBiAlphaBitfields:
            // In an OS/2 2.x header 3 means Huffman 1D, which we do not read.
            if (IsOs2HeaderSize(header.biSize) || (bitCount != 16 && bitCount != 32))
                return BmpFault::kBadCompression;
            return BmpFault::kNone;
        default:
            return BmpFault::kBadCompression;
    }
}

// Without BI_BITFIELDS, 16 bits per pixel are 5-5-5 and 32 are 8-8-8 (the top byte unused).
std::array<uint32_t, 3> ColourMasks(const BmpHeader& header) {
    if (IsBitfields(header.biCompression))
        return {header.bV5RedMask, header.bV5GreenMask, header.bV5BlueMask};
    if (header.biBitCount == 16) return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

}  // namespace

BmpFault ParseBmpHeader(std::span<const uint8_t> file, BmpHeader& header) {
    header = BmpHeader{};
    BmpByteReader fileHeader(file);
    if (!fileHeader.Has(bmp::kFileHeaderSize)) return BmpFault::kShortFileHeader;
    if (fileHeader.U8() != 'B' || fileHeader.U8() != 'M') return BmpFault::kNoSignature;
    fileHeader.Skip(8);  // bfSize and the two reserved words: nothing depends on them
    header.bfOffBits = fileHeader.U32();

    const auto afterFileHeader = file.subspan(bmp::kFileHeaderSize);
    BmpByteReader sizeField(afterFileHeader);
    if (!sizeField.Has(4)) return BmpFault::kShortInfoHeader;
    header.biSize = sizeField.U32();
    if (header.biSize != bmp::kCoreHeaderSize && !IsWindowsHeaderSize(header.biSize) &&
        !IsOs2HeaderSize(header.biSize))
        return BmpFault::kUnknownHeaderSize;
    if (afterFileHeader.size() < header.biSize) return BmpFault::kShortInfoHeader;

    // A reader over this header alone reads the fields a short OS/2 2.x header lacks as 0.
    BmpByteReader fields(afterFileHeader.subspan(4, header.biSize - 4));
    if (header.biSize == bmp::kCoreHeaderSize)
        ReadCoreFields(fields, header);
    else
        ReadInfoFields(fields, header);
    header.headersEnd = bmp::kFileHeaderSize + header.biSize;

    const size_t maskBytes = MaskBytesAfterHeader(header);
    if (maskBytes == 0) return BmpFault::kNone;
    BmpByteReader masks(file.subspan(header.headersEnd));
    if (!masks.Has(maskBytes)) return BmpFault::kShortInfoHeader;
    header.bV5RedMask = masks.U32();
    header.bV5GreenMask = masks.U32();
    header.bV5BlueMask = masks.U32();
    header.headersEnd += maskBytes;
    return BmpFault::kNone;
}

BmpFault ValidateBmpHeader(const BmpHeader& header, size_t fileSize, BmpLayout& layout) {
    layout = BmpLayout{};
    if (header.biPlanes != 1) return BmpFault::kBadPlanes;
    if (header.biWidth <= 0) return BmpFault::kBadWidth;
    if (header.biHeight == 0) return BmpFault::kBadHeight;
    // Both factors are below 2^32, so the product cannot overflow.
    const bool topDown = header.biHeight < 0;
    const uint64_t rows = topDown ? -int64_t{header.biHeight} : header.biHeight;
    if (static_cast<uint64_t>(header.biWidth) * rows > kMaxBmpPixels)
        return BmpFault::kTooManyPixels;

    const int bitCount = header.biBitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32)
        return BmpFault::kBadBitCount;
    if (const BmpFault fault = CheckCompression(header, topDown); fault != BmpFault::kNone)
        return fault;
    if (bitCount == 16 || bitCount == 32) {
        layout.masks = ColourMasks(header);
        if (!AreValidColourMasks(layout.masks, bitCount)) return BmpFault::kBadMasks;
    }
    if (header.bfOffBits < header.headersEnd || header.bfOffBits > fileSize)
        return BmpFault::kBadPixelOffset;

    if (bitCount <= 8) {
        const uint32_t indexable = uint32_t{1} << bitCount;
        if (header.biClrUsed > indexable) return BmpFault::kBadColourCount;
        // A core header's table holds RGBTRIPLEs; every other header's RGBQUADs.
        layout.tableEntrySize = header.biSize == bmp::kCoreHeaderSize ? 3 : 4;
        layout.tableOffset = header.headersEnd;
        const size_t declared = header.biClrUsed != 0 ? header.biClrUsed : indexable;
        const size_t room = (header.bfOffBits - header.headersEnd) / layout.tableEntrySize;
        layout.tableEntries = std::min(declared, room);
    }

    layout.width = header.biWidth;
    layout.height = static_cast<int>(rows);
    layout.topDown = topDown;
    layout.bitCount = bitCount;
    layout.compression = header.biCompression;
    layout.pixelOffset = header.bfOffBits;
    // At most 2^26 pixels of 32 bits: far from overflowing.
    layout.stride =
        (static_cast<size_t>(layout.width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
    return BmpFault::kNone;
}

BmpFault ReadBmpLayout(std::span<const uint8_t> headers, size_t fileSize, BmpLayout& layout) {
    BmpHeader header;
    if (const BmpFault fault = ParseBmpHeader(headers, header); fault != BmpFault::kNone)
        return fault;
    return ValidateBmpHeader(header, fileSize, layout);
}

BmpFault ReadBmpLayout(std::span<const uint8_t> file, BmpLayout& layout) {
    return ReadBmpLayout(file, file.size(), layout);
}

}  // namespace tv
