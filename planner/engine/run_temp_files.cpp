// The run temp files of the data folder: opening with retries, their headers, the driver's rows, the ending.
#include "planner/engine/run_temp_files.h"

#include "planner/engine/event_group.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_text.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"

#include <charconv>
#include <cstring>
#include <initializer_list>

RunFile* g_accfile = nullptr;
RunFile* g_bigfile = nullptr;
RunFile* g_infile = nullptr;
RunFile* g_outfile = nullptr;
RunFile* g_rspage1 = nullptr;
RunFile* g_rspage2 = nullptr;
RunFile* g_rspage3 = nullptr;
RunFile* g_rspage4 = nullptr;

namespace {

RunFile g_accfile_text, g_bigfile_text, g_infile_text, g_outfile_text;
RunFile g_rspage1_text, g_rspage2_text, g_rspage3_text, g_rspage4_text;

const char* const PRINT_FILE_MESSAGE = "Cannot open temporary print file -- %s";
const char* const TEMP_FILE_MESSAGE = "Cannot open %s.";

const char* year_or_age_word() { return g_show_years ? "Year" : "Age"; }

float shown(float value) { return g_todays_dollars ? deflate_to_todays_dollars(value, g_current_age, 1.0f) : value; }

const char* open_message_of(const RunFile& file) {
    return file.name[0] == 'r' || file.name[0] == 'a' ? PRINT_FILE_MESSAGE : TEMP_FILE_MESSAGE;
}

// Opens the run file `name` as handle; 0 after the opening message.
int open_file(WindowHandle owner, RunFile*& handle, RunFile& text, const char* name, const char* message) {
    if (!open_run_temp_file(owner, text, name, message)) return 0;
    handle = start_run_file(text, name);
    return 1;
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
    run_file_printf(g_rspage3,
                 "%s\tTotal Incoming\tDeposits\tRealized Gain\tDividends\tSavings Interest\tUnrealized Gain"
                 "\tNon-taxable Dividends\tTax-free Interest\tRetirement Interest\tLoans\tAssets\tAppreciaton"
                 "\tTotal Outgoing\tWithdrawals\tInterest Paid\tDeposit Taxes\tWithdrawal Taxes"
                 "\tSavings Interest Taxes\tCapital Gains Taxes\tDividend Taxes\tProperty Taxes\tPenalties"
                 "\tClosing Costs\tEquity\tAccount Fees\tDepreciation",
                 year_or_age_word());
    if (g_account_summary) {
        for (int row = 0; row < run_account_count(); ++row) run_file_printf(g_rspage3, "\t%s", g_accounts[row].name);
    }
    run_file_puts(g_rspage3, "\tNet Worth\n\n\n");
}

void write_rspage4_header() {
    const char* tail = "\tPortfolio ROR\tInvestment Savings ROR\tTax Free Savings ROR\tRetirement Savings ROR";
    run_file_printf(g_rspage4, "%s%s", year_or_age_word(), tail);
    if (g_scenario_options.include_equity) run_file_puts(g_rspage4, "\tEquity ROR");
    if (g_scenario_options.include_assets) run_file_puts(g_rspage4, "\tAsset ROR");
    run_file_puts(g_rspage4, "\n\n");
}

void write_infile_header() {
    int count = run_account_count();
    int names = count;
    if (count < ACCOUNT_COUNT_MAX && has_enabled_line_of_credit()) {
        copy_text(g_accounts[count].name, "Line of Credit");
        names = count + 1;
    }
    run_file_printf(g_infile, "%d\n", names);
    for (int row = 0; row < names; ++row) run_file_printf(g_infile, "%s\n", g_accounts[row].name);
}

}  // namespace

int open_run_temp_file(WindowHandle owner, RunFile& file, const char* name, const char* message_format) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    for (int attempt = 1; attempt <= RUN_FILE_OPEN_ATTEMPTS; ++attempt) {
        if (open_run_file(file, path)) return 1;
        if (attempt < RUN_FILE_OPEN_ATTEMPTS) platform_sleep(1000);
    }
    char message[FOLDER_PATH_SIZE + 64];
    format_line(message, sizeof message, message_format, path);
    show_message_box(owner, message, "FILE ERROR", "", BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}

int save_run_temp_file(WindowHandle owner, RunFile& file, const char* message_format) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, file.name);
    int written = write_run_file(file);
    if (written == 1) return 1;
    if (written < 0) {
        char message[FOLDER_PATH_SIZE + 64];
        format_line(message, sizeof message, message_format, path);
        show_message_box(owner, message, "FILE ERROR", "", BOX_ICONERROR | BOX_SYSTEMMODAL);
    } else {
        show_cannot_write(owner, path);
    }
    return 0;
}

int open_account_file(WindowHandle owner) {
    if (g_quiet) return 1;
    return open_file(owner, g_accfile, g_accfile_text, "accfile.tmp", PRINT_FILE_MESSAGE);
}

int open_summary_and_flow_files(WindowHandle owner) {
    if (g_quiet) return 1;
    if (!open_file(owner, g_rspage3, g_rspage3_text, "rspage3", PRINT_FILE_MESSAGE)) return 0;
    write_rspage3_header();
    if (!open_file(owner, g_rspage1, g_rspage1_text, "rspage1", PRINT_FILE_MESSAGE)) return 0;
    run_file_printf(g_rspage1, "%s\tIncoming\tOutgoing\tSurplus/Deficit\tInvestments\tTax-free\tRetirement\tNet Worth\n",
                    year_or_age_word());
    if (!open_file(owner, g_rspage2, g_rspage2_text, "rspage2", PRINT_FILE_MESSAGE)) return 0;
    run_file_printf(g_rspage2,
                 "%s\tRealized Gain\tDividends\tInterest\tUnrealized Gain\tRetirement Account Interest"
                 "\tTaxes on Savings Interest\tTaxes on Capital Gain\tTaxes on Dividends\n\n",
                 year_or_age_word());
    if (!open_file(owner, g_rspage4, g_rspage4_text, "rspage4", PRINT_FILE_MESSAGE)) return 0;
    write_rspage4_header();
    if (!open_file(owner, g_bigfile, g_bigfile_text, "bigfile.tmp", TEMP_FILE_MESSAGE)) return 0;
    if (!open_file(owner, g_outfile, g_outfile_text, "outfile.tmp", TEMP_FILE_MESSAGE)) return 0;
    if (!open_file(owner, g_infile, g_infile_text, "infile.tmp", TEMP_FILE_MESSAGE)) return 0;
    write_infile_header();
    return 1;
}

int finish_run_temp_files(WindowHandle owner) {
    if (g_rspage2) {
        run_file_puts(g_rspage2, "-99.0");
        for (float total : g_gain_tax_totals) run_file_printf(g_rspage2, "\t%.2f", total);
        run_file_puts(g_rspage2, "\n");
    }
    int saved = 1;
    for (RunFile** file : {&g_accfile, &g_bigfile, &g_infile, &g_outfile, &g_rspage1, &g_rspage3, &g_rspage4,
                           &g_rspage2}) {
        if (!*file) continue;
        run_file_puts(*file, RUN_FILE_TERMINATOR);
        if (saved) saved = save_run_temp_file(owner, **file, open_message_of(**file));
        *file = nullptr;
    }
    return saved;
}

void close_run_temp_files() {
    for (RunFile** file : {&g_accfile, &g_bigfile, &g_infile, &g_outfile, &g_rspage1, &g_rspage2, &g_rspage3,
                           &g_rspage4}) {
        if (!*file) continue;
        write_run_file(**file);
        *file = nullptr;
    }
}

void write_cell_row(RunFile* file, const char* cell, const char* name, float amount, int width) {
    if (!file) return;
    run_file_puts(file, cell);
    run_file_putc(file, '\t');
    run_file_puts(file, name);
    run_file_putc(file, '\t');
    run_file_fixed(file, amount, 2, width);
    run_file_putc(file, '\n');
}

void write_event_row(RunFile* file, double age, std::initializer_list<const char*> label, int code, double amount,
                     int mark) {
    if (!file) return;
    run_file_fixed(file, age, 1, 5);
    run_file_putc(file, '\t');
    for (const char* part : label) run_file_puts(file, part);
    run_file_putc(file, '\t');
    run_file_int(file, code);
    run_file_putc(file, '\t');
    run_file_fixed(file, amount, 2, 13);
    run_file_putc(file, '\t');
    run_file_int(file, mark);
    run_file_putc(file, '\n');
}

void write_account_row(RunFile* file, double age, const char* name, const char* kind, int sub_code, double amount,
                       bool precise) {
    if (!file) return;
    run_file_fixed(file, age, 1, 5);
    run_file_putc(file, '\t');
    run_file_puts(file, name);
    run_file_putc(file, '\t');
    run_file_puts(file, kind);
    run_file_putc(file, '\t');
    run_file_int(file, sub_code);
    run_file_putc(file, '\t');
    if (precise) {
        run_file_fixed(file, amount, 2, 13);
    } else {
        run_file_fixed(file, amount, 6);
    }
    run_file_putc(file, '\n');
}

void write_account_balance_rows() {
    if (g_quiet || !g_accfile) return;
    for (int row = 0; row < run_account_count(); ++row) {
        write_account_row(g_accfile, g_current_age, g_accounts[row].name, "666", 666, g_accounts[row].balance);
    }
}

void write_gain_mark_row(int account_row, float amount, const char* mark) {
    if (g_quiet || !g_accfile || account_row < 0 || account_row >= ACCOUNT_COUNT_MAX) return;
    run_file_printf(g_accfile, "%5.1f\t%s\t2\t9\t%f\t%s\n", g_current_age, g_accounts[account_row].name, amount, mark);
}

void write_net_worth_row(const char* net_worth_text, const char* purchasing_power_text, float net_worth) {
    if (g_quiet || !g_bigfile) return;
    if (!g_todays_dollars) {
        write_event_row(g_bigfile, g_current_age, {"Net Worth ", net_worth_text}, 99, net_worth, 99);
    } else if (g_show_years) {
        run_file_printf(g_bigfile, "%5.1f\tNet Worth %s    Year %4d Purchasing Power %s\n", g_current_age,
                     net_worth_text, whole_age(g_scenario_settings.start_age) + g_birth_year + g_birthday_ahead,
                     purchasing_power_text);
    } else {
        run_file_printf(g_bigfile, "%5.1f\tNet Worth %s    Age %5.3f Purchasing Power %s\n", g_current_age,
                     net_worth_text, g_scenario_settings.start_age, purchasing_power_text);
    }
}

void finish_rspage1_row() {
    if (g_quiet || !g_rspage1) return;
    const float totals[] = {shown(g_investment_total), shown(g_tax_free_total), shown(g_retirement_total),
                            shown(compute_net_worth(1))};
    for (int i = 0; i < 4; ++i) {
        run_file_fixed(g_rspage1, totals[i], 2);
        run_file_putc(g_rspage1, i < 3 ? '\t' : '\n');
    }
}

void finish_rspage3_row() {
    if (g_quiet || !g_rspage3) return;
    float worth = compute_net_worth(1);
    if (g_todays_dollars) worth = deflate_to_todays_dollars(worth, g_current_age + 1.0f, 1.0f);
    run_file_putc(g_rspage3, '\t');
    run_file_fixed(g_rspage3, worth, 2);
    run_file_putc(g_rspage3, '\n');
}

void format_year_or_age_cell(char* out, std::size_t size, float age, int age_width) {
    if (!g_show_years) {
        format_fixed(out, size, age, 1, age_width);
        return;
    }
    char text[16];
    int year = whole_age(age) + g_birth_year + g_birthday_ahead;
    std::size_t digits = static_cast<std::size_t>(std::to_chars(text + 4, text + sizeof text, year).ptr - (text + 4));
    std::size_t pad = digits < 4 ? 4 - digits : 0;
    std::memset(text + 4 - pad, ' ', pad);
    text[4 + digits] = '\0';
    copy_text(out, size, text + 4 - pad);
}
