// What the BMP reader makes of a file, as one text a test can compare: its error message, or the
// picture's size ("64x32").
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"

namespace tv::test {

inline std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

inline std::string LoadOutcome(const std::string& path) {
    BmpReader reader;
    Bitmap bitmap;
    try {
        reader.Load(path, bitmap);
    } catch (const Error& error) {
        return error.what();
    }
    return SizeText(bitmap.Width(), bitmap.Height());
}

}  // namespace tv::test
