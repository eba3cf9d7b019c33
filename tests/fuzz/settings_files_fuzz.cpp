// Fuzz target of the settings-file readers: any bytes as finance.dat, prefinf.dat and prodata.dat must be read
// or refused, never crash, and the finance.dat the reader writes back must hold its nine values.
// Built with clang by scripts/fuzz_target.sh settings_files; its seeds are corpus/settings_files/.
#include "tests/fuzz/settings_files_fuzz_run.h"
#include "tests/fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_settings(data, size, fuzz_scratch_folder("settings_files"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
