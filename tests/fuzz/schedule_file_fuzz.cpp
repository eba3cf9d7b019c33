// Fuzz target of the schedule printer's reader: any bytes as a schedule file must stay inside the tables and
// print without fault.
// Built with clang by scripts/fuzz_target.sh schedule_file; its seeds are corpus/schedule_file/.
#include "tests/fuzz/schedule_file_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_schedule(data, size, &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
