// Fuzz target of the page-file readers: any bytes as a report's page files must load into the report table
// and the viewer's list within their bounds and draw as a printed page.
// Built with clang by scripts/fuzz_target.sh page_files; its seeds are corpus/page_files/.
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/fuzz/page_files_fuzz_run.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    if (!read_fuzzed_page_file(data, size, fuzz_scratch_folder("page_files"), &fault)) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
