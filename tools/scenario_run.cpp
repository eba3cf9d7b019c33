// scenario_run: opens a scenario file with the planner's reader, runs the projection headless and writes the
// result lines (mode 0), the run's result file (mode 1) or the print file's lines (mode 2) to a text file.
#include "planner/engine/random_rates.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/run_setup.h"
#include "planner/engine/run_state.h"
#include "planner/shell/folders.h"
#include "planner/shell/path_limits.h"
#include "planner/shell/scenario_file.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const USAGE =
    "usage: scenario_run [--date YYYY-MM-DD] [--mode 0|1|2] [--level N] [--random accounts|groups] [--seed N]\n"
    "                    SCENARIO.qar DATA_FOLDER OUT.txt\n";

int fail(const char* message) {
    std::fprintf(stderr, "scenario_run: %s\n", message);
    return 2;
}

bool parse_int(const char* text, long low, long high, long* out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!text[0] || *end || value < low || value > high) return false;
    *out = value;
    return true;
}

bool parse_date(const char* text, LocalTime* out) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) return false;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    *out = {year, month, day, 12, 0, 0};
    return true;
}

std::string folder_with_separator(std::string folder) {
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    if (folder.empty() || folder.back() != separator) folder += separator;
    return folder;
}

bool copy_file_text(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    long mode = RUN_MODE_LIST, level = 0, seed = -1;
    const char* random = nullptr;
    const char* positional[3] = {};
    int positional_count = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (arg == "--date" && has_value) {
            LocalTime date{};
            if (!parse_date(argv[++i], &date)) return fail("--date wants YYYY-MM-DD");
            set_local_time(date);
        } else if (arg == "--mode" && has_value) {
            if (!parse_int(argv[++i], 0, 2, &mode)) return fail("--mode wants 0, 1 or 2");
        } else if (arg == "--level" && has_value) {
            if (!parse_int(argv[++i], 1, 4, &level)) return fail("--level wants 1 to 4");
        } else if (arg == "--random" && has_value) {
            random = argv[++i];
            if (std::strcmp(random, "accounts") != 0 && std::strcmp(random, "groups") != 0) {
                return fail("--random wants accounts or groups");
            }
        } else if (arg == "--seed" && has_value) {
            if (!parse_int(argv[++i], 0, 2147483647L, &seed)) return fail("--seed wants a number 0 to 2147483647");
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            std::fputs(USAGE, stderr);
            return 2;
        } else if (positional_count < 3) {
            positional[positional_count++] = argv[i];
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (positional_count != 3) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string data_folder = folder_with_separator(positional[1]);
    // A path cut to fit the planner's buffers would name other files: a path that does not fit is refused first.
    if (!folder_fits(data_folder.c_str())) {
        std::string text = "the DATA_FOLDER path is too long (at most " + std::to_string(longest_folder()) +
                           " characters)";
        return fail(text.c_str());
    }
    if (!path_fits(positional[0], SCENARIO_PATH_SIZE)) {
        std::string text = "the SCENARIO path is too long (at most " + std::to_string(SCENARIO_PATH_SIZE - 1) +
                           " characters)";
        return fail(text.c_str());
    }
    std::error_code error;
    if (!std::filesystem::is_directory(data_folder, error)) return fail("DATA_FOLDER is not a folder");
    std::string out_path = std::filesystem::absolute(positional[2], error).string();

    set_box_echo(true);
    copy_text(g_data_folder, data_folder.c_str());
    copy_text(g_scenario_path, positional[0]);
    if (!read_scenario_file()) return fail("the scenario file could not be read");
    if (level) g_scenario_options.detail_level = static_cast<int32_t>(level);

    if (seed >= 0) seed_random_generator(static_cast<uint64_t>(seed));
    if (random) {
        // As the Results pane's random runs: the statistics start anew and one mode is on for this run only.
        for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
            g_accounts[row].drawn_rate_min = g_accounts[row].drawn_rate_max = g_accounts[row].drawn_rate_sum = 0;
            g_account_draw_count[row] = 0;
        }
        g_random_account_rates = std::strcmp(random, "accounts") == 0 ? 1 : 0;
        g_random_group_rates = g_random_account_rates ? 0 : 1;
    }
    if (mode == RUN_MODE_RESULT_FILE) queue_file_dialog_answer(out_path);

    g_recalc_needed = 1;
    int ran = run_scenario(nullptr, static_cast<int32_t>(mode));
    g_random_account_rates = g_random_group_rates = 0;
    if (!ran) return fail("the projection could not run");

    if (mode == RUN_MODE_LIST) {
        std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
        if (!out) return fail("OUT.txt cannot be written");
        for (const std::string& line : results_list_lines()) out << line << '\n';
        if (!out) return fail("OUT.txt cannot be written");
    } else if (mode == RUN_MODE_PRINT_FILE) {
        if (!copy_file_text(data_folder + PRINT_FILE_NAME, out_path)) return fail("OUT.txt cannot be written");
    }
    return 0;
}
