// Fuzz target of the life-table readers: any bytes as mort.dat and jointtab.dat must give finite table values and
// finite Rule 72(t) amounts by every method.
// Built with clang by scripts/fuzz_target.sh life_tables; its seeds are corpus/life_tables/.
#include "tests/fuzz/life_tables_fuzz_run.h"
#include "tests/fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_life_tables(data, size, fuzz_scratch_folder("life_tables"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
