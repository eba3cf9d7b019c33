// Fuzz target of the statement normalisers and the budget and list copy-file parser: any bytes must give sound
// lines, never crash. Built with clang by scripts/fuzz_target.sh account_files; its seeds are
// corpus/account_files/.
#include "tests/fuzz/account_files_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_account_files(data, size, &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
