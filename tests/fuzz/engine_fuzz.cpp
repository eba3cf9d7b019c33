// Fuzz target of the projection: any bytes read as a scenario must either be rejected or run to the end (or stop
// with a message), quiet and with its run files, and no result line may show a NaN or an infinity.
// Built with clang by scripts/fuzz_target.sh engine; its seeds are corpus/engine/.
#include "tests/fuzz/engine_fuzz_run.h"
#include "tests/fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bad_line;
    if (!run_fuzzed_scenario(data, size, fuzz_scratch_folder("engine"), NESTWARD_SHIPPED_FOLDER, &bad_line)) {
        std::fprintf(stderr, "a result line shows a non-finite number: %s\n", bad_line.c_str());
        std::abort();
    }
    return 0;
}
