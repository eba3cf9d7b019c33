// Fuzz target of the print exchange files the planner reads back (pbudout.tmp, psched.tmp, refprt.tmp,
// ptmpsch.dat) and of cashacc.dat. Built with clang by scripts/fuzz_target.sh print_files; its seeds are
// corpus/print_files/.
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/fuzz/print_files_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_print_files(data, size, fuzz_scratch_folder("print_files"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
