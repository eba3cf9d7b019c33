// Fuzz target of the tradeinf.dat reader: any bytes must read as sound trade-off settings, never crash.
// Built with clang by scripts/fuzz_target.sh trade_settings; its seeds are corpus/trade_settings/.
#include "tests/fuzz/trade_settings_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_trade_settings(data, size, &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
