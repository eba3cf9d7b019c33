// The one entry to a projection run: the scenario from its first whole age to its end age, one year at a time.
#include "planner/engine/run_driver.h"

#include "planner/engine/event_group.h"
#include "planner/engine/event_order.h"
#include "planner/engine/finite_figures.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rule_72t.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/run_year.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "planner/model/account_lookup.h"
#include "planner/model/birthday.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/line_format.h"
#include "common/helpers/path_limits.h"
#include "planner/model/scenario_tables.h"
#include "platform/result_sink.h"

#include <cstring>

namespace {

// Every file the run may have open, closed as it stands: the way out of a run that stops early.
int32_t stop_run(int32_t result) {
    drop_account_index();
    close_run_temp_files();
    close_plot_file(nullptr, 0);
    close_result_file();
    return result;
}

void reset_run_wide_state() {
    begin_life_table_checks();
    g_additional_tax_due = 0.0f;
    g_additional_cg_tax_due = 0.0f;
    clear_red_flags();
    for (float& total : g_gain_tax_totals) total = 0.0f;
    for (int16_t& noted : g_transfer_depletion_noted) noted = 0;
    if (platform_results_list()) {
        g_keep_results_position = 1;
        g_results_saved_top = platform_results_top_line();
    }
    g_result_line_count = 0;
}

void set_start_age() {
    ScenarioSettings& s = g_scenario_settings;
    float whole = static_cast<float>(whole_age(s.start_age));
    s.start_age = s.use_birthday == 1 ? whole + compute_year_fraction() : whole;
    g_first_report_age = whole;
    g_year_row = -1;
}

void reset_group_statistics() {
    for (int g = 0; g < GROUP_COUNT; ++g) {
        g_group_draw_count[g] = 0.0f;
        g_group_draw_sum[g] = 0.0f;
        g_group_draw_min[g] = 100.0f;
        g_group_draw_max[g] = -100.0f;
    }
    for (int a = 0; a < AGE_TABLE_SIZE; ++a) {
        g_inflation_by_age[a] = 0.0f;
        g_withheld_tax_by_age[a] = 0.0f;
        g_withheld_tax_flag_by_age[a] = 0;
    }
}

void set_accelerated_payments() {
    for (int i = 0; i < run_event_count(); ++i) {
        if (g_events[i].kind == EVENT_MORTGAGE && is_event_enabled(i)) {
            g_events[i].accel_payment_now = g_event_extensions[i].accel_payment;
        }
    }
}

void set_72t_beneficiary_ages() {
    for (int i = 0; i < run_event_count(); ++i) {
        EventRecord& e = g_events[i];
        if (e.kind != EVENT_TRANSFER || e.special != SPECIAL_RULE_72T || !is_event_enabled(i)) continue;
        for (int row = 0; row < run_account_count(); ++row) {
            if (e.from_account < 0 || static_cast<uint16_t>(e.from_account) != g_accounts[row].account_id) continue;
            int age = whole_age(e.rate_or_age);
            e.payment_account = static_cast<int16_t>(age < 0 ? 0 : (age > MAX_AGE ? MAX_AGE : age));
        }
    }
}

void emit_line(int32_t mode, WindowHandle window, const char* text, int32_t event_index) {
    emit_result_line(mode, g_result_file, window, RESULTS_LIST_CONTROL, text, event_index);
}

// The state at the end age: the last row of the tables, the plot file's end, the final net-worth block. Returns
// 0 when the plot file could not be written (after its message).
int finish_end_age_row(WindowHandle window, int32_t mode, float fraction) {
    ++g_year_row;
    store_year_row(fraction, 1);
    write_year_results(fraction, 0);
    if (!g_quiet) write_plot_file_tail();
    int plot_written = close_plot_file(window, 1);
    for (int row = 0; row < run_account_count(); ++row) g_account_group_snapshot[row] = g_accounts[row].group;

    if (!g_quiet) finish_rspage1_row();
    // The end age's net-worth lines are a net-worth block like every year's, also at the summary levels.
    if (g_summary_mode) g_in_net_worth_block = 1;
    char dashes[176];
    std::memset(dashes, '-', 175);
    dashes[175] = '\0';
    emit_line(mode, window, dashes, LINE_OF_DRIVER);
    emit_net_worth_line(window, mode, 0);
    if (g_todays_dollars) {
        char values_in[160];
        format_values_in_line(values_in, sizeof values_in);
        emit_line(mode, window, values_in, LINE_OF_DRIVER);
    }
    g_in_net_worth_block = 0;
    float worth = compute_net_worth(1);
    float power = deflate_to_todays_dollars(worth, g_current_age, fraction);
    if (g_year_row >= 0 && g_year_row < PURCHASING_POWER_ROW_COUNT) g_purchasing_power_by_row[g_year_row] = power;
    g_final_purchasing_power = power;
    g_final_net_worth = worth;
    store_by_age_totals(g_run_end_age, -1.0f);
    reset_year_totals();
    return plot_written;
}

void emit_rate_statistics(int32_t mode, WindowHandle window) {
    if (!g_detailed_lines || !(g_random_account_rates || g_random_group_rates)) return;
    emit_line(mode, window, "Rate Statistics:", LINE_OF_RATE_STATISTICS);
    char line[RESULT_LINE_SIZE];
    if (g_random_account_rates) {
        for (int row = 0; row < run_account_count(); ++row) {
            int slot = run_account_slot(row);
            if (slot < 0 || !(g_account_draw_count[slot] > 0.0f)) continue;
            const AccountRecord& a = g_accounts[row];
            float count = g_account_draw_count[slot];
            format_line(line, sizeof line, "Average %s Rate = %-6.2f Number = %-6.2f Min = %-6.2f Max = %-6.2f",
                          a.name, a.drawn_rate_sum / count, count, a.drawn_rate_min, a.drawn_rate_max);
            emit_line(mode, window, line, LINE_OF_RATE_STATISTICS);
        }
    }
    if (g_random_group_rates) {
        for (int g = 0; g < GROUP_COUNT; ++g) {
            if (!(g_group_draw_count[g] > 0.0f)) continue;
            format_line(line, sizeof line, "Average %s Rate    = %-6.2f Number = %-3d Min = %-6.2f Max = %-6.2f",
                          g_group_names[g], g_group_draw_sum[g] / g_group_draw_count[g],
                          static_cast<int>(g_group_draw_count[g]), g_group_draw_min[g], g_group_draw_max[g]);
            emit_line(mode, window, line, LINE_OF_RATE_STATISTICS);
        }
    }
}

void position_results_list(int32_t mode) {
    if (mode != RUN_MODE_LIST || g_result_line_count <= 0) return;
    if (g_results_view_mode == 1) {
        platform_show_results_line(0, 1);
    } else if (g_results_view_mode == 0) {
        platform_show_results_line(g_result_line_count - 1, 1);
    } else if (g_results_view_mode == 2 && g_go_to_age >= 0 && g_go_to_age < AGE_TABLE_SIZE) {
        platform_show_results_line(g_first_line_of_age[g_go_to_age], 1);
    }
}

}  // namespace

int32_t g_completed_runs = 0;

int32_t run_scenario(WindowHandle window, int32_t mode) {
    if (g_no_recalc == 1 || g_run_blocked == 1) return 1;
    // The run files go to the data folder: one too long for their names is refused before any is opened.
    if (!folder_fits(g_data_folder)) {
        show_path_too_long(window, "folder", g_data_folder, longest_folder());
        return 0;
    }
    if (!check_run_ages(window)) return 0;
    // The detail switches follow the scenario's level from the run's first line on, the set-up's included.
    apply_detail_level();
    g_taxes_withheld = 0;
    g_recalc_needed = 0;
    sort_events_by_type();
    update_birthday_ahead();
    g_final_net_worth = g_final_purchasing_power = 0.0f;
    reset_run_wide_state();
    g_run_overflowed = 0;

    if (!open_account_file(window)) return stop_run(0);
    if (!begin_projection_run(window, mode)) return stop_run(0);
    if (g_scenario_text_only) return stop_run(1);
    if (g_suppress_result_lines) return stop_run(0);

    sort_accounts_for_run();
    // The accounts keep their rows and ids until the run ends: their lookups read an index from here on.
    index_accounts_by_id();
    set_start_age();
    reset_group_statistics();
    if (!open_summary_and_flow_files(window)) return stop_run(0);
    g_saved_inflation_rate = g_scenario_settings.inflation_rate;
    set_accelerated_payments();
    set_72t_beneficiary_ages();
    if (g_short_run == 1) g_run_end_age = g_first_whole_age + 2.0f;

    char line[RESULT_LINE_SIZE] = "";
    float fraction = 1.0f;
    if (!check_run_figures(g_first_whole_age, "the scenario's initial values")) return stop_run(0);
    for (g_current_age = g_first_whole_age; g_current_age < g_run_end_age; g_current_age += 1.0f) {
        fraction = run_one_year(window, mode, line);
        // A figure past any sense stops the run before a line could show it as "inf" or "nan".
        if (g_run_overflowed) return stop_run(0);
    }

    set_accelerated_payments();
    g_scenario_settings.inflation_rate = g_saved_inflation_rate;
    // A file the run could not write stops it after its one message: the run reports failure to its caller.
    int written = finish_end_age_row(window, mode, fraction);
    emit_rate_statistics(mode, window);
    if (!g_quiet) emit_red_flags(mode, g_result_file, window);

    position_results_list(mode);
    written = close_result_file(window, written) && written;
    if (!g_quiet && written) written = finish_run_temp_files(window);
    close_run_temp_files();
    if (g_export_file) {
        std::fclose(g_export_file);
        g_export_file = nullptr;
    }
    if (!written) return stop_run(0);

    if (mode == RUN_MODE_LIST) platform_fit_results_columns();
    put_back_loan_amounts();
    if (g_keep_results_position && platform_results_list()) {
        if (g_result_line_count > 0) platform_show_results_line(g_result_line_count - 1, 0);
        platform_show_results_line(g_results_saved_top, 0);
    }
    g_keep_results_position = 0;
    drop_account_index();
    store_by_age_totals(g_run_end_age, g_todays_dollars ? g_run_end_age : -1.0f);
    ++g_completed_runs;

    if (g_report_viewer_open) {
        g_viewer_refreshed = 1;
        if (g_viewer_refresh_blocked != 1) refresh_report_viewer();
    } else {
        g_viewer_refreshed = 0;
    }
    g_recalc_needed = 0;
    return 1;
}
