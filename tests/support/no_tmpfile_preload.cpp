// With tmpfile_fault.cpp, a library to load into a whole program with LD_PRELOAD: the program then
// finds no O_TMPFILE, as on a file system without it, for as long as it runs.
#include "tmpfile_fault.h"

namespace {

const tv::test::NoUnnamedTemporaryFiles refusedForGood;

}  // namespace
