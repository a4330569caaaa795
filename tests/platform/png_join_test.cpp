// Joining DEFLATE streams: pieces compressed on their own by libdeflate at several levels (stored,
// fixed-code and dynamic-code blocks, one block or many), all but the last left open, make one
// stream that zlib's inflate, a decoder not ours, reads back as the pieces' bytes in order; and a
// stream that is cut or followed by more bytes is refused.
#include "platform/picture/png_join.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/real_picture.h"

namespace tv::png {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Compress(const Bytes& input, int level) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    Bytes output(libdeflate_deflate_compress_bound(compressor, input.size()) + 5);
    output.resize(libdeflate_deflate_compress(compressor, input.data(), input.size(), output.data(),
                                              output.size()));
    libdeflate_free_compressor(compressor);
    return output;
}

Bytes LeftOpen(Bytes stream) {
    const size_t size = stream.size();
    stream.resize(size + 5);
    stream.resize(StreamJoiner().LeaveOpen(stream.data(), size));
    return stream;
}

// The raw DEFLATE stream inflated by zlib; throws unless it ends with its final block at its end.
Bytes Inflate(const Bytes& stream, size_t expectedSize) {
    z_stream inflater{};
    if (inflateInit2(&inflater, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2");
    Bytes output(expectedSize + 1);
    inflater.next_in = const_cast<uint8_t*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = output.data();
    inflater.avail_out = static_cast<uInt>(output.size());
    const int result = inflate(&inflater, Z_FINISH);
    const bool whole = result == Z_STREAM_END && inflater.avail_in == 0;
    output.resize(inflater.total_out);
    inflateEnd(&inflater);
    if (!whole) throw std::runtime_error("inflate: " + std::to_string(result));
    return output;
}

Bytes RealBytes(size_t size) {
    const Bitmap picture = test::RealPiece(0, 0, 480, static_cast<int>(size / 1920 + 1));
    const auto* bytes = reinterpret_cast<const uint8_t*>(picture.Data());
    return Bytes(bytes, bytes + size);
}

Bytes Noise(size_t size) {
    Bytes bytes(size);
    uint32_t state = 99;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;  // a linear congruential generator
        byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

TEST(PngJoin, PiecesLeftOpenJoinIntoOneStream) {
    const std::vector<Bytes> pieces = {
        {},                                             // an empty final block
        {'a'},                                          // fixed codes
        Bytes(100000, 0),                               // long matches
        Noise(300000),                                  // stored blocks
        RealBytes(700000),                              // dynamic codes, several blocks
        {'t', 'e', 's', 's', 'a', 'v', 'i', 'e', 'w'},  // fixed codes, after the others
    };
    for (const int level : {0, 1, 6, 12}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Bytes joined, expected;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Bytes stream = Compress(pieces[i], level);
            EXPECT_EQ(Inflate(stream, pieces[i].size()), pieces[i]) << i;
            const Bytes part = i + 1 < pieces.size() ? LeftOpen(stream) : stream;
            joined.insert(joined.end(), part.begin(), part.end());
            expected.insert(expected.end(), pieces[i].begin(), pieces[i].end());
        }
        EXPECT_TRUE(Inflate(joined, expected.size()) == expected);
    }
}

TEST(PngJoin, RefusesWhatIsNotOneWholeStream) {
    const Bytes stream = Compress(RealBytes(200000), 6);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"cut short", Bytes(stream.begin(), stream.end() - 1)},
        {"half", Bytes(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2))},
        {"followed by a byte",
         [&stream] {
             Bytes longer = stream;
             longer.push_back(0);
             return longer;
         }()},
        {"empty", {}},
        {"a block of type 3", {0x07}},
    };
    for (const auto& c : cases) {
        Bytes bytes = c.bytes;
        const size_t size = bytes.size();
        bytes.resize(size + 5);
        EXPECT_THROW(StreamJoiner().LeaveOpen(bytes.data(), size), std::logic_error) << c.what;
    }
}

}  // namespace
}  // namespace tv::png
