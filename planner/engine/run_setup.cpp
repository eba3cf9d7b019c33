// Before the first year of a run: every working value of the engine in its starting state.
#include "planner/engine/run_setup.h"

#include "planner/engine/run_file.h"

#include "planner/model/account_order.h"
#include "planner/engine/event_group.h"
#include "planner/engine/event_order.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_file.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_state.h"
#include "common/print/printed_text.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_blocks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/file_dialog.h"
#include "platform/result_sink.h"

#include <cstring>

std::FILE* g_result_file = nullptr;
char g_result_file_name[FOLDER_PATH_SIZE] = "";

namespace {

// The path of the open result or print file, for its write message.
char g_result_path[FOLDER_PATH_SIZE] = "";

// The result and print files are written through one large buffer: a few writes instead of one per 4 KB.
void use_large_buffer(const char* path) {
    copy_text(g_result_path, path);
    std::setvbuf(g_result_file, nullptr, _IOFBF, 1 << 20);
}

void show_file_error(WindowHandle window, const char* format, const char* path) {
    char message[FOLDER_PATH_SIZE + 64];
    format_line(message, sizeof message, format, path);
    show_message_box(window, message, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
}

int open_result_file_by_dialog(WindowHandle window) {
    static const char* const FILTER[] = {"Result Files (*.TXT)", "*.txt", nullptr};
    FileDialogRequest request{};
    request.save = 1;
    request.title = g_save_scenario_text == 1 ? "Save Scenario To A Text File" : "Save Results To A Text File";
    request.filter = FILTER;
    request.default_extension = "txt";
    request.path = g_result_file_name;
    request.path_size = sizeof g_result_file_name;
    request.may_change_folder = 0;
    g_file_dialog_open = 1;
    int chosen = platform_choose_file(window, request);
    g_file_dialog_open = 0;
    if (!chosen) return 0;
    g_result_file = std::fopen(g_result_file_name, "w");
    if (!g_result_file) {
        show_file_error(window, "Cannot open %s", g_result_file_name);
        return 0;
    }
    use_large_buffer(g_result_file_name);
    describe_scenario_events(window, g_result_file);
    if (g_save_scenario_text == 1) {
        close_result_file(window, 1);
        return 0;
    }
    return 1;
}

int open_print_file(WindowHandle window) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, PRINT_FILE_NAME);
    g_result_file = std::fopen(path, "w");
    if (!g_result_file) {
        show_file_error(window, "Cannot open %s for writing.", path);
        return 0;
    }
    use_large_buffer(path);
    std::fputs("          Financial Scenario:\n", g_result_file);
    describe_scenario_events(window, g_result_file);
    return 1;
}

void emit(int32_t mode, WindowHandle window, const char* text, int32_t event_index) {
    emit_result_line(mode, g_result_file, window, RESULTS_LIST_CONTROL, text, event_index);
}

void emit_initial_rates(int32_t mode, WindowHandle window) {
    emit(mode, window, "Initial Rates:", LINE_OF_SETUP);
    char line[RESULT_LINE_SIZE];
    for (int row = 0; row < run_account_count(); ++row) {
        int slot = run_account_slot(row);
        if (slot < 0) continue;
        const AccountRecord& account = g_accounts[row];
        g_account_alert_state[slot] = 0;
        char head[64], total[96], a[64] = "", b[64] = "", c[64] = "", d[64] = "";
        format_line(head, sizeof head, " %.*s = ", static_cast<int>(sizeof account.name), account.name);
        float dividend = g_account_dividend_rate[slot];
        if (g_account_rate_components_on[slot] == 1) {
            float interest = g_account_interest_rate[slot], realized = g_account_realized_rate[slot];
            float unrealized = g_account_unrealized_rate[slot];
            format_rate_text(head, interest + unrealized + realized + dividend, total, sizeof total);
            if (interest != 0.0f) format_rate_text(" Interest = ", interest, a, sizeof a);
            if (realized != 0.0f) format_rate_text(" Realized Gains = ", realized, b, sizeof b);
            if (unrealized != 0.0f) format_rate_text(" Unrealized Gains = ", unrealized, c, sizeof c);
            if (dividend != 0.0f) format_rate_text(" Dividend = ", dividend, d, sizeof d);
            format_line(line, sizeof line, "%s ( %s %s %s %s )", total, a, b, c, d);
        } else {
            format_rate_text(head, account.initial_rate + dividend, total, sizeof total);
            format_rate_text(" Interest = ", account.initial_rate, a, sizeof a);
            if (dividend != 0.0f) format_rate_text(" Dividend = ", dividend, b, sizeof b);
            format_line(line, sizeof line, "%s ( %s %s )", total, a, b);
        }
        emit(mode, window, line, LINE_OF_RATE_STATISTICS);
    }
    format_rate_text(" Tax = ", g_scenario_settings.tax_rate, line, sizeof line);
    emit(mode, window, line, LINE_OF_INITIAL_RATES);
    format_rate_text(" Dividend Tax = ", g_scenario_settings.dividend_tax_rate, line, sizeof line);
    emit(mode, window, line, LINE_OF_INITIAL_RATES);
    format_rate_text(" Inflation = ", g_scenario_settings.inflation_rate, line, sizeof line);
    emit(mode, window, line, LINE_OF_INITIAL_RATES);
}

// The first year of the loop: the whole start age, or an earlier whole start age of any event (not below 0).
void set_loop_bounds() {
    const ScenarioSettings& s = g_scenario_settings;
    g_first_whole_age = static_cast<float>(whole_age(s.start_age));
    g_first_report_age = s.start_age;
    g_run_end_age = s.end_age;
    int smallest = whole_age(s.end_age);
    for (int i = 0; i < run_event_count(); ++i) {
        float start = g_events[i].start_age;
        if (!(start < static_cast<float>(smallest))) continue;
        int whole = whole_age(start);
        smallest = whole < 0 ? 0 : whole;   // also an age too far below 0 to be whole
    }
    if (static_cast<float>(smallest) < s.start_age) g_first_whole_age = static_cast<float>(smallest);
}

bool same_account(int16_t key, uint16_t account_id) { return key >= 0 && static_cast<uint16_t>(key) == account_id; }

void link_equity_loans_to_mortgages() {
    for (int m = 0; m < run_event_count(); ++m) {
        const EventRecord& mortgage = g_events[m];
        if (mortgage.kind != EVENT_MORTGAGE) continue;
        for (int e = 0; e < run_event_count(); ++e) {
            EventRecord& loan = g_events[e];
            if (loan.kind != EVENT_LOAN || loan.subtype != LOAN_EQUITY) continue;
            if (loan.assigned_mortgage_id != mortgage.event_id) continue;
            loan.equity_account = mortgage.equity_account;
            if (mortgage.rate_or_age < loan.end_age) loan.end_age = mortgage.rate_or_age;
            if (loan.start_age < mortgage.start_age && mortgage.start_age < START_AGE_SWITCHED_OFF) {
                loan.start_age = mortgage.start_age;
            }
            if (whole_age(loan.start_age) < 1000 && loan.start_age > mortgage.rate_or_age) {
                loan.start_age = mortgage.start_age;
            }
        }
    }
}

}  // namespace

int close_result_file(WindowHandle window, int report) {
    if (!g_result_file) return 1;
    bool written = !std::ferror(g_result_file);
    bool closed = std::fclose(g_result_file) == 0;
    g_result_file = nullptr;
    if (written && closed) return 1;
    if (report) show_cannot_write(window, g_result_path);
    return 0;
}

void sort_accounts_for_run() {
    int32_t ascending = g_account_sort_by_access_order;
    g_account_sort_by_access_order = 1;
    sort_accounts_by_access_order();
    g_account_sort_by_access_order = ascending;
}

void clear_event_run_fields() {
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        e.working_amount = 0.0f;
        e.working_value = 0.0f;
        if (e.kind != EVENT_TRANSFER) e.all_funds = 0;
        e.run_state = 0;
        if (e.kind != EVENT_FUNDAMENTALS) {
            e.working_balance = 0.0f;
            e.working_total = 0.0f;
        }
    }
}

void clear_account_projection_tables() {
    for (int slot = 0; slot < ACCOUNT_COUNT_MAX; ++slot) {
        g_account_aa_withdrawal[slot] = 0;
        g_account_first_penalty_age[slot] = 0;
        g_account_rmd_table[slot] = 0;
        g_account_std_dev[slot] = 0.0f;
        g_account_rate_components_on[slot] = 0;
    }
    std::memset(&g_groups_block, 0, sizeof g_groups_block);
    unpack_groups_block();
}

void init_first_year_balances() {
    const ScenarioSettings& s = g_scenario_settings;
    g_retirement_total = s.initial_retirement_savings;
    g_investment_total = s.initial_investment_savings;
    g_tax_free_total = s.initial_tax_free_savings;
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& account = g_accounts[row];
        if (account.account_type != ACCOUNT_EQUITY) continue;
        bool mortgaged = false;
        for (int i = 0; i < run_event_count() && !mortgaged; ++i) {
            mortgaged = g_events[i].kind == EVENT_MORTGAGE && same_account(g_events[i].equity_account, account.account_id);
        }
        if (!mortgaged) g_equity_total += account.initial_amount;
    }
    g_asset_total += s.initial_assets;
    for (int row = 0; row < run_account_count(); ++row) {
        AccountRecord& account = g_accounts[row];
        account.balance = account.initial_amount;
        account.rate = account.initial_rate;
        g_account_year_rate[row] = account.initial_rate;
        int slot = run_account_slot(row);
        if (slot >= 0) g_account_first_penalty_age[slot] = 0;
    }
}

int32_t begin_projection_run(WindowHandle window, int32_t mode) {
    const ScenarioSettings& s = g_scenario_settings;
    // The set-up's own lines (the initial rates and the "??" marker) belong to no year: the run's age starts at the
    // start age so that the sink never drops them for the ages an earlier run left behind.
    g_current_age = s.start_age;
    g_first_report_age = s.start_age;
    g_investment_total = g_tax_free_total = g_retirement_total = g_equity_total = g_asset_total = 0.0f;
    g_asset_extra = g_equity_extra = g_debt_total = 0.0f;
    g_year_unrealized_gain = g_year_realized_gain = g_year_deposit_taxes = 0.0f;
    g_net_worth = compute_net_worth(1);
    g_current_tax_rate = s.tax_rate;
    g_current_capital_gains_rate = g_capital_gains_tax_rate;
    g_current_dividend_tax_rate = s.dividend_tax_rate;
    g_current_inflation = s.inflation_rate;
    for (RmdTable& table : g_rmd_tables) table.run_basis = table.basis;
    clear_event_run_fields();

    if (mode == RUN_MODE_RESULT_FILE && !open_result_file_by_dialog(window)) return 0;
    if (mode == RUN_MODE_PRINT_FILE && !open_print_file(window)) return 0;
    set_graph_header_lines();
    if (!g_quiet && !g_suppress_result_lines) {
        if (!open_plot_file(window)) {
            close_result_file();
            return 0;
        }
        write_plot_file_header();
    }
    for (int i = 0; i < run_event_count(); ++i) g_events[i].run_state = 0;
    if (g_detailed_lines) emit_initial_rates(mode, window);

    sort_events_by_type();
    g_asset_extra = g_equity_extra = g_year_unrealized_gain = g_year_realized_gain = g_debt_total = 0.0f;
    set_loop_bounds();
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        if (!is_event_enabled(i)) continue;
        if (e.kind == EVENT_MORTGAGE || e.kind == EVENT_LOAN) e.one_time = 0;
        if (e.kind == EVENT_LOAN && e.subtype == LOAN_CREDIT_CARD) e.working_amount = e.amount;
    }
    g_run_end_age = s.end_age;
    clear_run_start_totals();
    g_net_worth = compute_net_worth(1);

    g_plot_listed_account_count = count_plot_listed_accounts();
    if (!g_suppress_result_lines) write_plot_file_counts(g_plot_listed_account_count);

    sort_accounts_for_run();
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& account = g_accounts[row];
        int slot = run_account_slot(row);
        float gain = 0.0f;
        if (slot >= 0) {
            gain = account.initial_amount - g_account_cost_basis[slot];
            if (gain < 0.0f) gain = 0.0f;
            if (account.account_type == ACCOUNT_INVESTMENT_SAVINGS && g_account_rate_components_on[slot] == 1) {
                g_year_unrealized_gain = gain;
            }
        }
        if (!g_suppress_result_lines && plot_lists_account(row)) write_plot_account_name(row);
        copy_text(g_account_column_names[row], account.name);
        if (slot >= 0) {
            for (int c = 0; c < ASSET_CLASS_COUNT; ++c) g_account_run_allocation[c][slot] = g_account_allocation[c][slot];
            g_account_run_basis[slot] = gain;
        }
        // The set-up runs before any year: its mark rows carry age 0, before every reported year.
        if (!g_quiet && g_accfile) {
            run_file_printf(g_accfile, "%5.1f\t%s\t2\t9\t%f\t%s\n", 0.0, account.name, gain, "mark3");
        }
    }
    int total_column = run_account_count();
    for (int row = 0; row < YEAR_ROW_COUNT; ++row) g_account_year_balances[row][total_column] = 0.0f;
    copy_text(g_account_column_names[total_column], "Total");

    if (!g_no_blank_marker) emit(mode, window, "??", LINE_OF_SETUP);
    link_equity_loans_to_mortgages();
    return 1;
}
