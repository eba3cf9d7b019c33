// Fuzz target of the plotters' inputs (graph files, colors.dat, return-data lists and files, the viewer's
// command line). Built with clang by scripts/fuzz_target.sh graph_files; its seeds are corpus/graph_files/.
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/fuzz/graph_files_fuzz_run.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_graph_files(data, size, fuzz_scratch_folder("graph_files"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
