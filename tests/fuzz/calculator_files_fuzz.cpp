// Fuzz target of the calculator's files: any bytes as mort.dat, jointtab.dat and rule72t.dat must give a finite
// schedule by every table and method and a report table within its limits.
// Built with clang by scripts/fuzz_target.sh calculator_files; its seeds are corpus/calculator_files/.
#include "tests/fuzz/calculator_files_fuzz_run.h"
#include "tests/fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_calculator_files(data, size, fuzz_scratch_folder("calculator_files"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
