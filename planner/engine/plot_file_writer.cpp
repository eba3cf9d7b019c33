// The lines of the plot file plotinf01.tmp: header, counts and names at the set-up, a block per year, the tail.
#include "planner/engine/plot_file.h"

#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_state.h"
#include "common/print/printed_text.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_tab_state.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_file.h"
#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

namespace {

// A year line whose seven values are written and whose year values are still to come.
bool g_year_line_open = false;
// The fraction of the end-age block, for its purchasing power in the tail.
float g_end_block_fraction = 1.0f;

RunFile g_plot_file_text;

bool writing() { return g_plot_file && !g_quiet; }

float shown(float value, float fraction) {
    return g_todays_dollars ? deflate_to_todays_dollars(value, g_current_age, fraction) : value;
}

}  // namespace

int open_plot_file(WindowHandle window) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, g_plot_file_name);
    if (!open_run_file(g_plot_file_text, path)) {
        char message[FOLDER_PATH_SIZE + 64];
        format_line(message, sizeof message, "Cannot open plot file %s for writing.", path);
        show_message_box(window, message, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    g_plot_file = start_run_file(g_plot_file_text, g_plot_file_name);
    return 1;
}

int close_plot_file(WindowHandle window, int report) {
    if (!g_plot_file) return 1;
    int written = write_run_file(*g_plot_file);
    g_plot_file = nullptr;
    if (written == 1 || !report) return 1;
    show_cannot_write(window, g_plot_file_text.path.c_str());
    return 0;
}

char g_graph_header_lines[3][GRAPH_HEADER_LINE_SIZE] = {};

namespace {

// A year line that never got its values is ended, so that the next line starts on a line of its own.
void end_open_year_line() {
    if (g_year_line_open && writing()) run_file_putc(g_plot_file, '\n');
    g_year_line_open = false;
}

bool has_selection() { return g_plot_account_selection >= 0 && g_plot_account_selection <= 19; }

}  // namespace

int plot_takes_age(float age) {
    if (!g_plot_age_range_on) return 1;
    return age >= static_cast<float>(g_plot_age_from) && age <= static_cast<float>(g_plot_age_to) ? 1 : 0;
}

namespace {

// A header line: the page-header title while it is in use, else `prefix` and `fallback`.
template <std::size_t N>
void set_header_line(char* line, int use, const char (&title)[N], const char* prefix, const char* fallback) {
    if (use == 1)
        std::snprintf(line, GRAPH_HEADER_LINE_SIZE, "%.*s", static_cast<int>(N), title);
    else
        std::snprintf(line, GRAPH_HEADER_LINE_SIZE, "%s%.250s", prefix, fallback);
}

}  // namespace

void set_graph_header_lines() {
    char text[FOLDER_PATH_SIZE + 64];
    format_file_label(35, text, sizeof text, g_scenario_path);
    set_header_line(g_graph_header_lines[0], g_report_header.use_title1, g_report_header.title1, "", text);
    format_current_date(text, sizeof text);
    set_header_line(g_graph_header_lines[1], g_report_header.use_title2, g_report_header.title2, "Date: ", text);
    format_current_time(text, sizeof text);
    set_header_line(g_graph_header_lines[2], g_report_header.use_title3, g_report_header.title3, "Time: ", text);
}

void write_plot_file_header() {
    g_year_line_open = false;
    if (!writing()) return;
    if (has_selection()) {
        run_file_printf(g_plot_file, "%d %s\n", static_cast<int>(g_graph_kind), g_plot_selection_label);
    } else if (std::strlen(g_group_word) < 3) {
        run_file_printf(g_plot_file, "%d Groups\n", static_cast<int>(g_graph_kind));
    } else {
        run_file_printf(g_plot_file, "%d %s\n", static_cast<int>(g_graph_kind), g_group_word);
    }
    if (g_todays_dollars) {
        run_file_printf(g_plot_file, "Values Are In Age %d Dollars\n", whole_age(g_scenario_settings.start_age));
    } else {
        run_file_puts(g_plot_file, "NONENONE\n");
    }
    for (const char* line : g_graph_header_lines) run_file_printf(g_plot_file, "%s\n", line);
}

void write_plot_file_counts(int32_t listed_accounts) {
    float start = static_cast<float>(whole_age(g_scenario_settings.start_age));
    float years = g_run_end_age - start + 1.0f;
    if (g_plot_age_range_on && (g_plot_age_from != 0 || g_plot_age_to != 0)) {
        if (g_plot_age_to == 0) {
            years = static_cast<float>(g_plot_age_from) - start + 1.0f;
            if (years <= 2.0f) {
                ++g_plot_age_from;
                years = static_cast<float>(g_plot_age_from) - start + 1.0f;
            }
        } else {
            if (g_plot_age_to - g_plot_age_from < 3) ++g_plot_age_to;
            years = static_cast<float>(g_plot_age_to - g_plot_age_from + 1);
        }
    }
    if (!writing()) return;
    run_file_printf(g_plot_file, "%.2f\n", years);
    int32_t accounts = g_plot_account_selection < 0 ? run_account_count() : listed_accounts;
    run_file_printf(g_plot_file, "%d\n", static_cast<int>(accounts));
}

void write_plot_account_name(int row) {
    if (!writing() || row < 0 || row >= run_account_count()) return;
    run_file_printf(g_plot_file, "%.*s\n", static_cast<int>(sizeof g_accounts[row].name), g_accounts[row].name);
}

void write_plot_account_balance(int row, float fraction) {
    end_open_year_line();
    if (!writing() || row < 0 || row >= run_account_count() || !plot_takes_age(g_current_age)) return;
    run_file_fixed(g_plot_file, shown(g_accounts[row].balance, fraction), 2);
    run_file_putc(g_plot_file, '\n');
}

void write_plot_year_line(float fraction, float asset_account_sum, int end_block) {
    end_open_year_line();
    if (end_block) g_end_block_fraction = fraction;
    if (!writing() || !plot_takes_age(g_current_age)) return;
    float start = static_cast<float>(whole_age(g_scenario_settings.start_age));
    bool birthday_first_year = g_current_age == start && g_scenario_settings.use_birthday == 1 &&
                               !g_plot_age_range_on && !g_todays_dollars;
    if (birthday_first_year) {
        run_file_printf(g_plot_file, "%.3f ", g_scenario_settings.start_age);
    } else {
        run_file_printf(g_plot_file, "%.1f ", g_current_age);
    }
    float equity = g_equity_total + (end_block ? g_equity_extra : 0.0f);
    float values[6] = {g_investment_total, g_tax_free_total, g_retirement_total, asset_account_sum, equity,
                       compute_net_worth(end_block ? 1 : 0)};
    for (float value : values) {
        run_file_fixed(g_plot_file, shown(value, fraction), 2);
        run_file_putc(g_plot_file, ' ');
    }
    g_year_line_open = true;
}

void append_plot_year_values(const float* values, int count, float fraction) {
    if (!g_year_line_open) return;
    g_year_line_open = false;
    if (!writing()) return;
    for (int i = 0; i < count; ++i) {
        run_file_fixed(g_plot_file, shown(values[i], fraction), 2);
        if (i + 1 < count) run_file_putc(g_plot_file, ' ');
    }
    run_file_putc(g_plot_file, '\n');
}

void write_plot_file_tail() {
    end_open_year_line();
    if (!writing()) return;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        run_file_printf(g_plot_file, "%.*s\n", static_cast<int>(sizeof g_group_names[g]), g_group_names[g]);
    }
    // One group line per listed account, as many as the account count of the header says.
    for (int row = 0; row < run_account_count(); ++row) {
        if (plot_lists_account(row)) run_file_printf(g_plot_file, "%d\n", static_cast<int>(g_accounts[row].group));
    }
    // The end-age row's purchasing power, as the driver stores it after the tail.
    if (g_year_row >= 0 && g_year_row < PURCHASING_POWER_ROW_COUNT) {
        g_purchasing_power_by_row[g_year_row] =
            deflate_to_todays_dollars(compute_net_worth(1), g_current_age, g_end_block_fraction);
    }
    for (int row = 0; row <= g_year_row && row < PURCHASING_POWER_ROW_COUNT && row < YEAR_ROW_COUNT; ++row) {
        if (plot_takes_age(g_year_summary[row].age)) run_file_printf(g_plot_file, "%f\n", g_purchasing_power_by_row[row]);
    }
    for (int c = 0; c < GRAPH_COLOUR_COUNT; ++c) {
        run_file_printf(g_plot_file, "%lx\n", static_cast<unsigned long>(g_graph_colours[c]));
    }
    run_file_puts(g_plot_file, "Done\n");
}
