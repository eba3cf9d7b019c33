// Fuzz target of the scenario and accounts file readers: any bytes must load or be rejected, never crash.
// Built with clang -fsanitize=fuzzer,address by scripts/fuzz_scenario_file.sh; its seeds are corpus/scenario_file/.
#include "planner/model/accounts_file.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_file.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/message_box_log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The reader rewrites finance.dat of the data folder when a file is rejected early: point the data folder at a
// scratch folder of its own, never at the folder the fuzzer runs in.
void use_scratch_data_folder() {
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "nestward-fuzz-data";
    std::filesystem::create_directories(folder, error);
    std::string text = (folder / "").string();
    copy_text(g_data_folder, text.c_str());
    copy_text(g_base_folder, text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    use_scratch_data_folder();
    copy_text(g_scenario_path, "fuzz.qar");
    read_scenario_bytes(data, size);
    read_accounts_bytes(data, size, "fuzz.acc");
    clear_recorded_boxes();
    return 0;
}
