// Fuzz target of the schedule printer's bitmap reader: any bytes as a BMP file are refused or give bits that fill
// the image.
// Built with clang by scripts/fuzz_target.sh bitmap_file; its seeds are corpus/bitmap_file/.
#include "tests/fuzz/bitmap_file_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_bitmap(data, size, &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
