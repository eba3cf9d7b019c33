// Recorded output of whole runs: the Results lines, the result and print files, every run file and the plot
// file of a set of scenarios in modes 0, 1 and 2, at every detail level, in nominal and today's money. A
// recording holds each output's length and a 64-bit hash of its bytes (the texts themselves come to 70 MB), so
// any changed byte shows, with the run and file it is in. NESTWARD_RECORD_GOLDEN=1 in the environment writes the
// recordings anew instead (tests/golden/).
#include "bench/bench_scenarios.h"
#include "planner/engine/random_rates.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/model/graph_state.h"
#include "planner/model/display_state.h"
#include "planner/model/example_scenarios.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_colours.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"
#include "tests/tests_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path source_folder(const char* name) {
    std::filesystem::path folder = tests_folder() / name;
#ifdef _WIN32
    // Under Wine the build's Unix paths are reached through drive Z:.
    if (!std::filesystem::exists(folder)) folder = std::filesystem::path("Z:" + folder.string());
#endif
    return folder;
}

bool recording() {
    const char* flag = std::getenv("NESTWARD_RECORD_GOLDEN");
    return flag && flag[0] == '1';
}

// A file's bytes with the Windows text mode's line ends made plain newlines. On Windows a bare newline in a
// run file would be a fault of its own, so it is marked.
std::string file_text_with_plain_newlines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
#ifdef _WIN32
    std::string plain;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) plain += "<bare newline>";
        plain += bytes[i];
    }
    return plain;
#else
    return bytes;
#endif
}

// FNV-1a over the bytes: the same text gives the same value on every platform.
uint64_t text_hash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string size_and_hash(const std::string& text) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "%zu bytes, hash %016llx", text.size(),
                  static_cast<unsigned long long>(text_hash(text)));
    return cell;
}

struct Scenario {
    const char* name;
    void (*load)();
    const char* random;   // nullptr, "accounts" or "groups"
    uint64_t seed;
};

std::string g_examples;   // the folder of the made example scenarios

void load_example(int n) {
    copy_text(g_scenario_path, (g_examples + "Example" + std::to_string(n) + ".qar").c_str());
    ASSERT_EQ(read_scenario_file(), 1);
}

// Accounts of every kind with a loan, transfers (one a Rule 72(t) distribution), an RMD and a mortgage.
void load_loan_transfer_rmd_mix() {
    add_test_account("Checking", ACCOUNT_ASSET, 12000, 0.5f);
    add_test_account("Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 250000, 6);
    add_test_account("Traditional IRA", ACCOUNT_RETIREMENT_SAVINGS, 400000, 7);
    add_test_account("Roth", ACCOUNT_TAX_FREE_SAVINGS, 90000, 7);
    add_test_account("House", ACCOUNT_EQUITY, 0, 0);
    g_accounts[2].early_withdrawal_penalty = 1;
    g_scenario_settings.start_age = 50;
    g_scenario_settings.end_age = 95;
    g_scenario_settings.inflation_rate = 2.5f;
    g_scenario_settings.tax_rate = 22;
    g_scenario_settings.dividend_tax_rate = 15;

    int deposit = add_test_event(EVENT_DEPOSIT, 50, 60, 18000, "Salary savings");
    g_events[deposit].account = 2;
    int living = add_test_event(EVENT_WITHDRAWAL, 61, 95, 45000, "Living costs");
    g_events[living].account = 2;
    g_events[living].subtype = 1;
    g_events[living].growth_mode = GROWTH_INFLATION_ONLY;
    int loan = add_test_event(EVENT_LOAN, 52, 52, 30000, "Car loan");
    g_events[loan].subtype = LOAN_PLAIN;
    g_events[loan].account = 1;
    g_events[loan].payment_account = 1;
    g_events[loan].interest_rate = 6.5f;
    g_events[loan].term_years = 5;
    g_events[loan].rate_or_age = 96;
    int mortgage = add_test_event(EVENT_MORTGAGE, 55, 85, 350000, "Retirement home");
    g_events[mortgage].down_payment = 70000;
    g_events[mortgage].interest_rate = 5;
    g_events[mortgage].term_years = 30;
    g_events[mortgage].payment_account = 1;
    g_events[mortgage].equity_account = 5;
    g_events[mortgage].appreciation_rate = 3;
    g_events[mortgage].property_taxes = 4000;
    g_events[mortgage].rate_or_age = 121;
    int transfer = add_test_event(EVENT_TRANSFER, 58, 70, 10000, "Roth conversion");
    g_events[transfer].from_account = 3;
    g_events[transfer].account = 4;
    int rule_72t = add_test_event(EVENT_TRANSFER, 53, 59, 20000, "Early distribution");
    g_events[rule_72t].special = SPECIAL_RULE_72T;
    g_events[rule_72t].from_account = 3;
    g_events[rule_72t].account = 2;
    g_events[rule_72t].rate_or_age = 53;
    int rmd = add_test_event(EVENT_RMD, 73, 95, 0, "Required distribution");
    g_events[rmd].from_account = 3;
    g_events[rmd].account = 2;
}

// Two credit cards (one with monthly purchases, one paid off in its second month) beside a mortgage whose
// property taxes grow with inflation.
void load_credit_cards_and_property_taxes() {
    add_test_account("Checking", ACCOUNT_INVESTMENT_SAVINGS, 60000, 2);
    add_test_account("Retirement", ACCOUNT_RETIREMENT_SAVINGS, 150000, 6);
    add_test_account("Home", ACCOUNT_EQUITY, 0, 0);
    g_scenario_settings.start_age = 45;
    g_scenario_settings.end_age = 70;
    g_scenario_settings.inflation_rate = 3;
    g_scenario_settings.tax_rate = 20;

    int deposit = add_test_event(EVENT_DEPOSIT, 45, 64, 15000, "Savings");
    g_events[deposit].account = 1;
    int card = add_test_event(EVENT_LOAN, 45, 55, 8000, "Visa");
    g_events[card].subtype = LOAN_CREDIT_CARD;
    g_events[card].interest_rate = 18;
    g_events[card].monthly_payment = 250;
    g_events[card].property_taxes = 100;   // monthly purchases
    g_events[card].account = 1;
    g_events[card].term_years = ACCOUNT_CHOSEN_MARK;
    g_events[card].rate_or_age = 121;
    int store = add_test_event(EVENT_LOAN, 47, 49, 1200, "Store card");
    g_events[store].subtype = LOAN_CREDIT_CARD;
    g_events[store].interest_rate = 24;
    g_events[store].monthly_payment = 500;
    g_events[store].rate_or_age = 121;
    int mortgage = add_test_event(EVENT_MORTGAGE, 46, 61, 300000, "House");
    g_events[mortgage].down_payment = 60000;
    g_events[mortgage].account = 0;   // the down payment is withdrawn
    g_events[mortgage].interest_rate = 6;
    g_events[mortgage].term_years = 15;
    g_events[mortgage].payment_account = 1;
    g_events[mortgage].payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    g_events[mortgage].equity_account = 3;
    g_events[mortgage].appreciation_rate = 2;
    g_events[mortgage].property_taxes = 3600;
    g_events[mortgage].subtype = 1;   // the taxes grow with inflation
    g_events[mortgage].rate_or_age = 121;
}

const Scenario SCENARIOS[] = {
    {"example1", [] { load_example(1); }, nullptr, 0},
    {"example2", [] { load_example(2); }, nullptr, 0},
    {"example3", [] { load_example(3); }, nullptr, 0},
    {"example4", [] { load_example(4); }, nullptr, 0},
    {"example5", [] { load_example(5); }, nullptr, 0},
    {"example6", [] { load_example(6); }, nullptr, 0},
    {"largest", build_largest_scenario, nullptr, 0},
    {"loan_transfer_rmd_mix", load_loan_transfer_rmd_mix, nullptr, 0},
    {"credit_cards_and_property_taxes", load_credit_cards_and_property_taxes, nullptr, 0},
    {"example1_random_accounts", [] { load_example(1); }, "accounts", 20240611},
    {"example4_random_groups", [] { load_example(4); }, "groups", 77},
};

// One run of the scenario in a fresh data folder; its Results lines (mode 0) and every file left in the folder.
std::string record_one_run(const Scenario& s, int mode, int level, int todays, int quiet = 0) {
    std::string folder = start_run_test();
    // The plot file's first lines name the graph kind and the scenario file: as a freshly started program has them.
    g_pane_graph_kind = 1;
    g_scenario_path[0] = '\0';
    g_group_word[0] = '\0';
    std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);   // the plot file ends with them
    s.load();
    g_scenario_options.detail_level = level;
    g_todays_dollars = todays;
    if (s.random) {
        seed_random_generator(s.seed);
        for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
            g_accounts[row].drawn_rate_min = g_accounts[row].drawn_rate_max = g_accounts[row].drawn_rate_sum = 0;
            g_account_draw_count[row] = 0;
        }
        g_random_account_rates = std::string(s.random) == "accounts" ? 1 : 0;
        g_random_group_rates = 1 - g_random_account_rates;
    }
    if (mode == RUN_MODE_RESULT_FILE) queue_file_dialog_answer(folder + "results.txt");
    g_recalc_needed = 1;
    g_quiet = quiet;
    int ran = run_scenario(nullptr, mode);
    g_quiet = 0;
    g_random_account_rates = g_random_group_rates = 0;

    std::ostringstream out;
    char figures[96];
    std::snprintf(figures, sizeof figures, "net worth %a, purchasing power %a", g_final_net_worth,
                  g_final_purchasing_power);
    out << "##### mode " << mode << " level " << level << (todays ? " today's money" : " nominal")
        << (quiet ? " quiet" : "") << " ran " << ran << ", " << figures << "\n";
    for (const RecordedBox& box : recorded_boxes()) out << "-- box " << box.caption << ": " << box.text << "\n";
    if (mode == RUN_MODE_LIST) {
        std::string lines;
        for (const std::string& line : results_list_lines()) lines += line + "\n";
        out << "-- results list " << results_list_lines().size() << " lines, " << size_and_hash(lines) << "\n";
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::string text = file_text_with_plain_newlines(file);
        out << "-- file " << file.filename().string() << " " << size_and_hash(text) << "\n";
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return out.str();
}

std::string record_scenario(const Scenario& s) {
    std::string all;
    for (int mode : {RUN_MODE_LIST, RUN_MODE_RESULT_FILE, RUN_MODE_PRINT_FILE}) {
        for (int level = 1; level <= 4; ++level) {
            for (int todays : {0, 1}) all += record_one_run(s, mode, level, todays);
        }
    }
    for (int level = 1; level <= 4; ++level) all += record_one_run(s, RUN_MODE_LIST, level, 0, 1);
    return all;
}

// The first line where two recordings part, with the run it belongs to, for the failure message.
std::string first_difference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb, run;
    for (int number = 1;; ++number) {
        bool more_a = static_cast<bool>(std::getline(a, la));
        bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) return "the same lines, different bytes";
        if (la.rfind("#####", 0) == 0) run = la;
        if (more_a != more_b || la != lb) {
            return "line " + std::to_string(number) + " (" + run + ")\n  recorded: " + la + "\n  now:      " + lb;
        }
    }
}

TEST(GoldenRuns, EveryOutputMatchesTheRecordingByteForByte) {
    set_local_time({2026, 3, 14, 9, 26, 53});
    std::string shipped = make_temp_folder();
    std::filesystem::path examples = source_folder("../data/examples");
    ASSERT_EQ(write_shipped_files((examples.string() + PATH_SEP).c_str(), shipped.c_str()), 0);
    g_examples = shipped;
    // The Rule 72(t) events read their life tables from the program folder: the ones the build made.
    copy_text(g_program_folder, NESTWARD_SHIPPED_FOLDER);
    std::filesystem::path golden = source_folder("golden");
    for (const Scenario& s : SCENARIOS) {
        SCOPED_TRACE(s.name);
        std::string now = record_scenario(s);
        std::filesystem::path path = golden / (std::string(s.name) + ".txt");
        if (recording()) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << now;
            ASSERT_TRUE(static_cast<bool>(out)) << path.string();
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(static_cast<bool>(in)) << "no recording " << path.string();
        std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (recorded != now) ADD_FAILURE() << s.name << ": " << first_difference(recorded, now);
    }
    use_real_local_time();
    clear_recorded_boxes();
    std::error_code error;
    std::filesystem::remove_all(shipped, error);
}

}  // namespace
