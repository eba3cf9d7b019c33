// The run temp files of the data folder: opening with retries, their headers, the driver's rows, the ending.
#include "planner/engine/run_temp_files.h"

#include "planner/engine/event_group.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/shell/display_state.h"
#include "planner/shell/folders.h"
#include "planner/shell/message_box.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/text_copy.h"
#include "platform/file_system.h"

#include <cstring>
#include <initializer_list>

std::FILE* g_accfile = nullptr;
std::FILE* g_bigfile = nullptr;
std::FILE* g_infile = nullptr;
std::FILE* g_outfile = nullptr;
std::FILE* g_rspage1 = nullptr;
std::FILE* g_rspage2 = nullptr;
std::FILE* g_rspage3 = nullptr;
std::FILE* g_rspage4 = nullptr;

namespace {

const char* const PRINT_FILE_MESSAGE = "Cannot open temporary print file -- %s";
const char* const TEMP_FILE_MESSAGE = "Cannot open %s.";

const char* year_or_age_word() { return g_show_years ? "Year" : "Age"; }

float shown(float value) { return g_todays_dollars ? deflate_to_todays_dollars(value, g_current_age, 1.0f) : value; }

void close_file(std::FILE*& file, bool terminate) {
    if (!file) return;
    if (terminate) std::fputs(RUN_FILE_TERMINATOR, file);
    std::fclose(file);
    file = nullptr;
}

bool has_enabled_line_of_credit() {
    for (int i = 0; i < run_event_count(); ++i) {
        if (g_events[i].kind == EVENT_LOAN && g_events[i].subtype == LOAN_REVERSE_MORTGAGE && is_event_enabled(i)) {
            return true;
        }
    }
    return false;
}

void write_rspage3_header() {
    std::fprintf(g_rspage3,
                 "%s\tTotal Incoming\tDeposits\tRealized Gain\tDividends\tSavings Interest\tUnrealized Gain"
                 "\tNon-taxable Dividends\tTax-free Interest\tRetirement Interest\tLoans\tAssets\tAppreciaton"
                 "\tTotal Outgoing\tWithdrawals\tInterest Paid\tDeposit Taxes\tWithdrawal Taxes"
                 "\tSavings Interest Taxes\tCapital Gains Taxes\tDividend Taxes\tProperty Taxes\tPenalties"
                 "\tClosing Costs\tEquity\tAccount Fees\tDepreciation",
                 year_or_age_word());
    if (g_account_summary) {
        for (int row = 0; row < run_account_count(); ++row) std::fprintf(g_rspage3, "\t%s", g_accounts[row].name);
    }
    std::fputs("\tNet Worth\n\n\n", g_rspage3);
}

void write_rspage4_header() {
    const char* tail = "\tPortfolio ROR\tInvestment Savings ROR\tTax Free Savings ROR\tRetirement Savings ROR";
    std::fprintf(g_rspage4, "%s%s", year_or_age_word(), tail);
    if (g_scenario_options.include_equity) std::fputs("\tEquity ROR", g_rspage4);
    if (g_scenario_options.include_assets) std::fputs("\tAsset ROR", g_rspage4);
    std::fputs("\n\n", g_rspage4);
}

void write_infile_header() {
    int count = run_account_count();
    int names = count;
    if (count < ACCOUNT_COUNT_MAX && has_enabled_line_of_credit()) {
        copy_text(g_accounts[count].name, "Line of Credit");
        names = count + 1;
    }
    std::fprintf(g_infile, "%d\n", names);
    for (int row = 0; row < names; ++row) std::fprintf(g_infile, "%s\n", g_accounts[row].name);
}

}  // namespace

std::FILE* open_run_temp_file(WindowHandle owner, const char* name, const char* message_format) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    for (int attempt = 1; attempt <= RUN_FILE_OPEN_ATTEMPTS; ++attempt) {
        if (std::FILE* file = std::fopen(path, "w")) return file;
        if (attempt < RUN_FILE_OPEN_ATTEMPTS) platform_sleep(1000);
    }
    char message[FOLDER_PATH_SIZE + 64];
    std::snprintf(message, sizeof message, message_format, path);
    show_message_box(owner, message, "FILE ERROR", "", BOX_ICONERROR | BOX_SYSTEMMODAL);
    return nullptr;
}

int open_account_file(WindowHandle owner) {
    if (g_quiet) return 1;
    g_accfile = open_run_temp_file(owner, "accfile.tmp", PRINT_FILE_MESSAGE);
    return g_accfile ? 1 : 0;
}

int open_summary_and_flow_files(WindowHandle owner) {
    if (g_quiet) return 1;
    if (!(g_rspage3 = open_run_temp_file(owner, "rspage3", PRINT_FILE_MESSAGE))) return 0;
    write_rspage3_header();
    if (!(g_rspage1 = open_run_temp_file(owner, "rspage1", PRINT_FILE_MESSAGE))) return 0;
    std::fprintf(g_rspage1, "%s\tIncoming\tOutgoing\tSurplus/Deficit\tInvestments\tTax-free\tRetirement\tNet Worth\n",
                 year_or_age_word());
    if (!(g_rspage2 = open_run_temp_file(owner, "rspage2", PRINT_FILE_MESSAGE))) return 0;
    std::fprintf(g_rspage2,
                 "%s\tRealized Gain\tDividends\tInterest\tUnrealized Gain\tRetirement Account Interest"
                 "\tTaxes on Savings Interest\tTaxes on Capital Gain\tTaxes on Dividends\n\n",
                 year_or_age_word());
    if (!(g_rspage4 = open_run_temp_file(owner, "rspage4", PRINT_FILE_MESSAGE))) return 0;
    write_rspage4_header();
    if (!(g_bigfile = open_run_temp_file(owner, "bigfile.tmp", TEMP_FILE_MESSAGE))) return 0;
    if (!(g_outfile = open_run_temp_file(owner, "outfile.tmp", TEMP_FILE_MESSAGE))) return 0;
    if (!(g_infile = open_run_temp_file(owner, "infile.tmp", TEMP_FILE_MESSAGE))) return 0;
    write_infile_header();
    return 1;
}

void finish_run_temp_files() {
    close_file(g_accfile, true);
    close_file(g_bigfile, true);
    close_file(g_infile, true);
    close_file(g_outfile, true);
    close_file(g_rspage1, true);
    close_file(g_rspage3, true);
    close_file(g_rspage4, true);
    if (g_rspage2) {
        std::fputs("-99.0", g_rspage2);
        for (float total : g_gain_tax_totals) std::fprintf(g_rspage2, "\t%.2f", total);
        std::fputs("\n", g_rspage2);
    }
    close_file(g_rspage2, true);
}

void close_run_temp_files() {
    for (std::FILE** file : {&g_accfile, &g_bigfile, &g_infile, &g_outfile, &g_rspage1, &g_rspage2, &g_rspage3,
                             &g_rspage4}) {
        close_file(*file, false);
    }
}

void write_account_balance_rows() {
    if (g_quiet || !g_accfile) return;
    for (int row = 0; row < run_account_count(); ++row) {
        std::fprintf(g_accfile, "%5.1f\t%s\t666\t%d\t%13.2f\n", g_current_age, g_accounts[row].name, 666,
                     g_accounts[row].balance);
    }
}

void write_gain_mark_row(int account_row, float amount, const char* mark) {
    if (g_quiet || !g_accfile || account_row < 0 || account_row >= ACCOUNT_COUNT_MAX) return;
    std::fprintf(g_accfile, "%5.1f\t%s\t2\t9\t%f\t%s\n", g_current_age, g_accounts[account_row].name, amount, mark);
}

void write_net_worth_row(const char* net_worth_text, const char* purchasing_power_text, float net_worth) {
    if (g_quiet || !g_bigfile) return;
    if (!g_todays_dollars) {
        std::fprintf(g_bigfile, "%5.1f\tNet Worth %s\t%d\t%13.2f\t%d\n", g_current_age, net_worth_text, 99, net_worth,
                     99);
    } else if (g_show_years) {
        std::fprintf(g_bigfile, "%5.1f\tNet Worth %s    Year %4d Purchasing Power %s\n", g_current_age,
                     net_worth_text, whole_age(g_scenario_settings.start_age) + g_birth_year + g_birthday_ahead,
                     purchasing_power_text);
    } else {
        std::fprintf(g_bigfile, "%5.1f\tNet Worth %s    Age %5.3f Purchasing Power %s\n", g_current_age,
                     net_worth_text, g_scenario_settings.start_age, purchasing_power_text);
    }
}

void finish_rspage1_row() {
    if (g_quiet || !g_rspage1) return;
    std::fprintf(g_rspage1, "%.2f\t%.2f\t%.2f\t%.2f\n", shown(g_investment_total), shown(g_tax_free_total),
                 shown(g_retirement_total), shown(compute_net_worth(1)));
}

void finish_rspage3_row() {
    if (g_quiet || !g_rspage3) return;
    float worth = compute_net_worth(1);
    if (g_todays_dollars) worth = deflate_to_todays_dollars(worth, g_current_age + 1.0f, 1.0f);
    std::fprintf(g_rspage3, "\t%.2f\n", worth);
}

void format_year_or_age_cell(char* out, std::size_t size, float age, const char* age_format) {
    if (g_show_years) {
        std::snprintf(out, size, "%4d", whole_age(age) + g_birth_year + g_birthday_ahead);
    } else {
        std::snprintf(out, size, age_format, age);
    }
}
