// The legends of the graphs.
#include "planner/graphs/graph_legends.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/drawing/boxed_labels.h"
#include "common/drawing/gradient_fill.h"
#include "planner/graphs/bars_3d.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

char g_legend_names[LEGEND_NAME_LIMIT][LEGEND_NAME_SIZE] = {};
int32_t g_legend_name_lengths[LEGEND_NAME_LIMIT] = {};
int32_t g_graph_category_index[CATEGORY_INDEX_LIMIT] = {};
int32_t g_legend_text_width = 0, g_legend_text_height = 0, g_legend_text_length = 0;
int32_t g_legend_x = 0, g_legend_y = 0, g_legend_width = 0;
int32_t g_legend_box[4] = {};

namespace {

constexpr Colour WHITE = 0xFFFFFF;
constexpr Colour BLACK = 0x000000;

Colour colour_entry(int n) { return g_graph_colours[((n % GRAPH_COLOUR_COUNT) + GRAPH_COLOUR_COUNT) % GRAPH_COLOUR_COUNT]; }

void colour_box(DrawSurface* s, DrawRect box, Colour colour) {
    if (g_gradient_fill) {
        fill_rect_gradient(s, box, WHITE, colour, false);
    } else {
        set_pen(s, PenStyle::solid, 1, BLACK);
        set_solid_brush(s, colour);
        draw_rectangle(s, box);
    }
}

bool on_screen() { return !g_graph_on_printer && !g_graph_page_mode; }

// On a printed 3-D bar graph a legend starts at the top of the back wall, for the one legend.
struct LegendTop {
    int32_t saved = g_legend_y;
    LegendTop() {
        if (g_graph_on_printer && g_bar_style == 2 && !g_line_graph) g_legend_y = g_back_wall_top;
    }
    ~LegendTop() { g_legend_y = saved; }
};


int clamp_count(int count) { return count < 0 ? 0 : count > LEGEND_NAME_LIMIT ? LEGEND_NAME_LIMIT : count; }

// The legend's lines and frame once the texts are known: line i beside a box of colour entry `entries` [i], or
// without a box when that is 0, its text then `unboxed_indent` further in than the box's left edge plus 2w. A
// legend of names (`names`) has its frame a character wider and its boxes, but the first, a unit taller.
void draw_legend_lines(DrawSurface* s, int count, const char* const* texts, const int* entries, int widest,
                       int unboxed_indent, bool names) {
    const int h = g_line_height, w = g_char_width;
    const TextMetrics& m = g_graph_text_metrics;
    const int m_width = widest + 6;
    const int frame_width = 2 * w + m_width + (names ? w / 2 + w / 2 : 0);
    g_legend_width = m_width + w + w / 2;
    g_legend_x = g_plot_left + g_plot_width - g_legend_width;
    const int x0 = g_legend_x, y0 = g_legend_y;
    g_legend_box[0] = x0;
    g_legend_box[1] = x0 + g_legend_width;
    g_legend_box[2] = h;
    g_legend_box[3] = (count + 1) * h;
    const Colour face = system_colour(SystemColour::button_face);
    // Each line's background is a run of blanks, as wide as the widest text and three blanks more (a legend of
    // names one blank more still): the line covers what the plot drew under it.
    const DrawSize blank = text_extent(s, " ");
    const int b = blank.width > 0 ? blank.width : 1;
    const int blanks = m_width / b + 3 + (names ? 1 : 0);
    set_background(s, BackgroundMode::transparent, face);
    for (int i = 0; i < count; ++i) {
        const int y = y0 + (i + 1) * h;
        fill_rect(s, {x0 - 4, y, x0 - 4 + blanks * b, y + blank.height}, on_screen() ? face : WHITE);
        if (entries[i] == 0) {
            draw_text(s, x0 + 2 * w + unboxed_indent, y, TextAlign::left_top, texts[i]);
            continue;
        }
        const int top = names && i > 0 && !g_gradient_fill ? y : y + 1;
        colour_box(s, {x0, top, x0 + w + w / 2 + 2, y0 + (i + 2) * m.height - 1}, colour_entry(entries[i]));
        draw_text(s, x0 + 2 * w + 2, y, TextAlign::left_top, texts[i]);
    }
    draw_shadowed_frame(s, x0 - 4, y0 + h - 2, frame_width, g_legend_text_height + 3, true, colour_entry(13), BLACK);
}

const char* const NET_WORTH_NAMES[] = {"Net Worth",           "Investment Accounts", "Tax-free Accounts",
                                       "Retirement Accounts", "Asset Accounts",      "Equity"};
const char* const INCOME_EXPENSES_NAMES[] = {"Income", "Expenses", "**May include withheld taxes"};
const char* const INCOMING_OUTGOING_NAMES[] = {"Incoming", "Outgoing", "**May include withheld taxes"};
const char* const INCOME_NAMES[] = {"Total Income", "Deposits", "Interest/Dividends",          "Gains",
                                    "Loans",        "Property", "Assets/Equity Income",        "**May include withheld taxes"};
const char* const INCOMING_NAMES[] = {"Total Incoming", "Deposits", "Taxable Income", "Non-taxable Income",
                                      "Loans",          "Assets",   "Equity",         "**May include withheld taxes"};
const char* const EXPENSES_NAMES[] = {"Total Expenses", "Withdrawals", "Loans", "Property", "Fees/Penalties", "Taxes"};
const char* const OUTGOING_NAMES[] = {"Total Outgoing", "Withdrawals",    "Interest Paid",
                                      "Other/Loan/Mortgage", "Taxes Paid", "Penalties Paid"};

}  // namespace

const char* const* category_legend_texts(int kind, int* count) {
    const bool income = g_cash_flow_mode != 0;
    const int withheld = g_taxes_withheld ? 1 : 0;
    switch (kind) {
    case 1: *count = 6; return NET_WORTH_NAMES;
    case 2: *count = 2 + withheld; return income ? INCOME_EXPENSES_NAMES : INCOMING_OUTGOING_NAMES;
    case 3: *count = 7 + withheld; return income ? INCOME_NAMES : INCOMING_NAMES;
    case 4: *count = 6; return income ? EXPENSES_NAMES : OUTGOING_NAMES;
    default: *count = 0; return nullptr;
    }
}


bool marks_withheld_taxes(const char* t) {
    return std::strstr(t, "Deposits") ||
           (std::strstr(t, "Income") && !std::strstr(t, "Total") && !std::strstr(t, "axable")) ||
           std::strstr(t, "Incoming");
}

void measure_legend_texts(DrawSurface* s, int count, const char* const* texts) {
    g_legend_text_width = g_legend_text_height = g_legend_text_length = 0;
    count = clamp_count(count);
    for (int i = 0; i < count; ++i) {
        const char* t = texts[i] ? texts[i] : "";
        const DrawSize e = text_extent(s, t);
        const int length = static_cast<int>(std::strlen(t));
        if (e.width > g_legend_text_width) g_legend_text_width = e.width;
        if (length > g_legend_text_length) g_legend_text_length = length;
        g_legend_text_height += e.height;
    }
}

void draw_legend_item(DrawSurface* s, int x, int y, int width, int height, Colour colour, const char* text) {
    const int a = x + g_char_width;
    colour_box(s, {a - 2, y + 2, a + width + 4, y + height - 1}, colour);
    draw_text(s, a + g_char_width + 7, y, TextAlign::left_top, text);
}

void draw_series_legend(DrawSurface* s, int count, const char* const* texts) {
    if (g_panel_selector != 0) return;
    const LegendTop top;
    count = clamp_count(count);
    const char* lines[LEGEND_NAME_LIMIT];
    char marked[LEGEND_NAME_LIMIT][LEGEND_NAME_SIZE + 2];
    int entries[LEGEND_NAME_LIMIT];
    int widest = 0;
    g_legend_text_height = 0;
    for (int i = 0; i < count; ++i) {
        const char* t = texts[i] ? texts[i] : "";
        entries[i] = std::strstr(t, "withheld") == nullptr ? i + 1 : 0;
        lines[i] = t;
        if (entries[i] && g_taxes_withheld && marks_withheld_taxes(t)) {
            std::snprintf(marked[i], sizeof marked[i], "**%s", t);
            lines[i] = marked[i];
        }
        char measured[LEGEND_NAME_SIZE + 4];
        std::snprintf(measured, sizeof measured, "%s ", t);
        const DrawSize e = text_extent(s, measured);
        if (e.width > widest) widest = e.width;
        g_legend_text_height += e.height;
    }
    draw_legend_lines(s, count, lines, entries, widest, 0, false);
}

void draw_group_legend(DrawSurface* s, int count, int first_column, int source) {
    const LegendTop top;
    count = clamp_count(count);
    const char* lines[LEGEND_NAME_LIMIT];
    int entries[LEGEND_NAME_LIMIT];
    int widest = 0;
    g_legend_text_height = 0;
    // A report's columns colour only their series, one entry after another; member columns have no box.
    const bool report = g_report_columns_graph == 1;
    int next_series_entry = 1;
    for (int i = 0; i < count; ++i) {
        const int column = first_column + i;
        if (source == 0)
            lines[i] = column >= 0 && column <= ACCOUNT_COUNT_MAX ? g_account_column_names[column] : "";
        else if (source == 1)
            lines[i] = g_legend_names[i];
        else
            lines[i] = "";
        if (!report)
            entries[i] = i + 1;
        else if (i < REPORT_GRAPH_NAME_LIMIT && g_report_graph_series_flags[i] == 1)
            entries[i] = next_series_entry++;
        else
            entries[i] = 0;
        const DrawSize e = text_extent(s, lines[i][0] ? lines[i] : " ");
        if (e.width > widest) widest = e.width;
        g_legend_text_height += e.height;
    }
    draw_legend_lines(s, count, lines, entries, widest, 2, true);
}
