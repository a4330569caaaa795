/*
 * The two short-header faults throw EReadError; every other fault, kNone included, throws
 * EInvalidGraphic.
 */
#include "bmp_fault.h"

#include "platform/errors.h"

namespace tv {

void ThrowBmpFault(BmpFault fault) {
    if (fault == BmpFault::kShortFileHeader || fault == BmpFault::kShortInfoHeader)
        throw EReadError();
    throw EInvalidGraphic();
}

}  // namespace tv
