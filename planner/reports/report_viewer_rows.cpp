// The Reports viewer's row painter and its drill-down targets.
#include "planner/reports/report_viewer.h"

#include "planner/reports/page_header.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/reports/viewer_list.h"
#include "planner/model/colour_lightening.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/event_records.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

WindowHandle g_report_viewer_window = nullptr;
WindowHandle g_report_list = nullptr;
std::int32_t g_report_list_column_count = 0;
std::int32_t g_report_list_widths[VIEWER_COLUMNS] = {};
std::int32_t g_viewer_selected_item = 0;
std::int32_t g_viewer_drawn_selection = 0;
char g_viewer_selected_label[VIEWER_CELL_SIZE] = "";
char g_viewer_click_text[VIEWER_CLICK_TEXT_SIZE] = "";
std::int32_t g_drill_outgoing_row = 0;

namespace {

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour BLACK = rgb(0, 0, 0);

int drill_by_column(std::int32_t report, int column, const char* label);

// 1 when some event is a loan of the line-of-credit kind.
bool scenario_has_line_of_credit() {
    for (int i = 0; i < EVENT_COUNT_MAX; ++i)
        if (g_events[i].kind == EVENT_LOAN && g_events[i].subtype == LOAN_REVERSE_MORTGAGE) return true;
    return false;
}

// The result summaries show a figure between -1 and 1 (not 0) as "0.00".
void shown_cell(std::int32_t report, int column, const char* cell, char* out, std::size_t size) {
    copy_text(out, size, cell);
    if ((report == 921 || report == 924) && column >= 1) {
        double value = std::strtod(cell, nullptr);
        if ((value > -1.0 && value < 0.0) || (value > 0.0 && value < 1.0)) copy_text(out, size, "0.00");
    }
}

// The one account's postings, the allocation columns and the accounts incoming/outgoing rows.
int drill_by_column(std::int32_t report, int column, const char* label) {
    if (report == REPORT_ACCOUNT_IN_OUT && column >= 2 && column <= 5) {
        static const char* const FORMATS[] = {"%s  Incoming -- %s", "%s  Transfers In -- %s", "%s  Outgoing -- %s",
                                              "%s  Transfers Out -- %s"};
        g_drill_category = 11 + column;
        g_drill_total = 0.0f;
        g_drill_account_id = -1;
        for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row)
            if (std::strcmp(g_accounts[row].name, g_report_account_name) == 0) g_drill_account_id = g_accounts[row].account_id;
        std::snprintf(g_drill_caption, sizeof g_drill_caption, FORMATS[column - 2], label, g_report_account_name);
        return 1;
    }
    if ((report == REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE || report == REPORT_GROUP_ALLOCATIONS_VALUE) && column >= 1 &&
        column <= g_allocation_column_count && column < ALLOCATION_COLUMN_INDEX_COUNT) {
        int index = g_allocation_column_index[column];
        bool classes = report == REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE;
        if (index < 0 || index >= (classes ? ASSET_CLASS_COUNT : GROUP_COUNT)) return 0;
        char name[22];
        std::snprintf(name, sizeof name, "%.20s", classes ? g_asset_class_names[index] : g_group_names[index]);
        const char* format = classes ? (g_percent_mode ? "%s Allocation Percentage %s" : "%s Allocations %s")
                                     : (g_percent_mode ? "%s Group Percentage %s" : "%s Group %s");
        g_drill_category = 10;
        std::snprintf(g_drill_caption, sizeof g_drill_caption, format, name, label);
        return 1;
    }
    if (report == REPORT_ACCOUNTS_IN_OUT && !g_in_out_by_groups && column >= 1) {
        bool incoming = g_drill_outgoing_row == 0;
        int accounts = g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
        bool credit_column = accounts < ACCOUNT_COUNT_MAX && scenario_has_line_of_credit();
        if (column > accounts + (credit_column ? 1 : 0)) return 0;
        // The column after the accounts is the line of credit's.
        const char* name = column <= accounts ? g_accounts[column - 1].name : "Line of Credit";
        g_drill_category = incoming ? 12 : 11;
        g_drill_total = 0.0f;
        std::snprintf(g_drill_caption, sizeof g_drill_caption, incoming ? "Account %s Incoming %s" : "Account %s Outgoing %s",
                      name, label);
        return 1;
    }
    return 0;
}

}  // namespace

void paint_viewer_row(DrawSurface* surface, DrawRect rect, int row, bool selected, std::int32_t report,
                      const std::int32_t* widths) {
    const ViewerList& list = g_viewer_list;
    if (!surface || !widths || row < 0 || row >= list.row_count || !list.cells) return;
    Colour banding = g_graph_colours[15];
    Colour caption = system_colour(SystemColour::active_caption);
    const char* first = list.cells[row][0];
    bool title_row = std::strstr(first, "CASH FLOW") != nullptr;
    fill_rect(surface, rect, selected || title_row ? caption : (row % 2 ? lighten_color(banding) : WHITE));
    set_background(surface, BackgroundMode::transparent, WHITE);
    save_draw_state(surface);
    set_pen(surface, PenStyle::solid, 1, banding);
    int left = rect.left;
    for (int i = 0; i < g_report_list_column_count; ++i) {
        int right = left + widths[i];
        char text[200];
        shown_cell(report, i, list.cells[row][i], text, sizeof text);
        Colour colour = selected || title_row ? WHITE : BLACK;
        if (!selected && report == REPORT_INCOMING_OUTGOING_SUMMARY && i == 3 && std::strchr(text, '-'))
            colour = g_graph_colours[14];
        set_text_colour(surface, colour);
        if (i == 0) {
            draw_text_box(surface, DrawRect{left + 1, rect.top, right, rect.bottom}, BoxAlign::left, 0, text);
        } else {
            draw_text_box(surface, DrawRect{left, rect.top, right - 2, rect.bottom}, BoxAlign::right, 0, text);
        }
        draw_line(surface, left, rect.top, left, rect.bottom);
        if (report == REPORT_INCOMING_OUTGOING_SUMMARY && i == 4) draw_line(surface, left + 2, rect.top, left + 2, rect.bottom);
        left = right;
    }
    restore_draw_state(surface);
}

int viewer_drill_target(std::int32_t report, int column, const char* first_cell) {
    if (!first_cell) return 0;
    // The clicked cell is kept aside: the click text becomes the drill's year or age label.
    char cell[VIEWER_CLICK_TEXT_SIZE];
    copy_text(cell, first_cell);
    first_cell = cell;
    g_drill_column = column;
    // An accounts incoming/outgoing row ends in its marker, "-I" for an incoming row or "-O": the row's kind
    // is kept and the marker cut off before the year is read.
    if (report == REPORT_ACCOUNTS_IN_OUT) {
        g_drill_outgoing_row = std::strchr(cell, 'I') ? 0 : 1;
        std::size_t length = std::strlen(cell);
        cell[length >= 2 ? length - 2 : 0] = '\0';
    }
    char* label = g_viewer_click_text;
    g_drill_year = static_cast<std::int32_t>(std::strtod(first_cell, nullptr));
    std::snprintf(label, VIEWER_CLICK_TEXT_SIZE, g_show_years ? "Year %d" : "Age %d", g_drill_year);
    static const char* const NET_WORTH[] = {"Investment Accounts %s", "Tax Free Accounts %s", "Retirement Accounts %s",
                                            "Asset Accounts %s", "Equity Accounts %s"};
    static const char* const INCOMING[] = {"Deposit Income %s", "Taxable Income %s", "Nontaxable Income %s",
                                           "Loan Income %s", "Income From Assets %s", "Income From Equity %s"};
    static const char* const OUTGOING[] = {"Withdrawals %s", "Interest Paid %s", "Other Loan/Mortgage %s",
                                           "Taxes Paid %s", "Penalties Paid %s"};
    const char* format = nullptr;
    std::int32_t category = 0;
    // The net-worth columns from 2 are the account classes, as the projection's own drill lines count them.
    if (report == REPORT_NET_WORTH && column >= 2 && column <= 6) {
        category = 7;
        format = NET_WORTH[column - 2];
    } else if (report == REPORT_INCOMING && column >= 2 && column <= 7) {
        category = 8;
        format = INCOMING[column - 2];
    } else if (report == REPORT_OUTGOING && column >= 2 && column <= 6) {
        category = 9;
        format = OUTGOING[column - 2];
    }
    if (format) {
        g_drill_category = category;
        std::snprintf(g_drill_caption, sizeof g_drill_caption, format, label);
        return 1;
    }
    return drill_by_column(report, column, label);
}

std::intptr_t show_report_viewer(void* instance, WindowHandle owner) {
    g_print_current_graph = 0;
    const char* name = g_scenario_options.external_report_viewer == 1 ? "reportschedule1" : "reportschedule";
    return open_dialog(name, instance, owner);
}
