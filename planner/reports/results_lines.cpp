// The Results pane's reading of its lines: alerts, negative amounts, cells, Go To, double click, drill-down.
#include "planner/reports/results_lines.h"

#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "planner/model/colour_lightening.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_input.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/reports/results_pane_steps.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const ALERT_TEXTS[] = {
    " depleted", "Alert #", "Net Worth Increase/Decrease = $-", "Penalty ", "Red flags",
    "taxes and/or penalties from a Retirement", "will not be incurred", "you must select a",
    "withdrawal was not made", "must be paid off", "Incurred due to withdrawing", "withdrawing Capital Gains taxes",
    "penalty was imposed", "Penalties Paid", "A penalty was paid", "Minimum age for withdrawal", "were depleted",
    "not transferred", "accessing a Rule 72t account within", "met the minimum", "insufficient funds",
    "Your net worth went negative", "reached or exceeded", "reached its minimum", "flagged for",
};

constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour BLACK = rgb(0, 0, 0);
constexpr int GO_TO_FIELD = 120;
constexpr int AGE_MESSAGE = 7;   // "An age must be between 1.0 and 120.0."

int whole_start() { return static_cast<int>(g_scenario_settings.start_age); }
int whole_end() { return static_cast<int>(g_scenario_settings.end_age); }
int year_offset() { return g_birth_year + g_birthday_ahead; }

std::vector<std::string> cells_of(const char* line) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char* p = line;; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\0') {
            if (!cell.empty()) cells.push_back(cell);
            cell.clear();
            if (*p == '\0') break;
        } else {
            cell += *p;
        }
    }
    return cells;
}

struct DrillText {
    const char* text;
    std::int32_t category;
    std::int32_t column;
    const char* caption;
};

const DrillText DRILL_TEXTS[] = {
    {"Deposits =", 8, 2, "Deposit Income %s"},      {"Taxable Income =", 8, 3, "Taxable Income %s"},
    {"Non-taxable Income =", 8, 4, "Non-taxable Income %s"}, {"Loans =", 8, 5, "Loans %s"},
    {"Appreciation =", 8, 7, "Appreciation %s"},    {"Withdrawals =", 9, 2, "Withdrawals %s"},
    {"Interest Paid =", 9, 3, "Interest Paid %s"},  {"Other =", 9, 4, "Other Loan/Mortgage %s"},
    {"Taxes =", 9, 5, "Taxes Paid %s"},             {"Penalties Paid =", 9, 6, "Penalties Paid %s"},
};

}  // namespace

bool results_line_is_alert(const char* line) {
    if (!line) return false;
    for (const char* text : ALERT_TEXTS)
        if (std::strstr(line, text)) return true;
    return std::strstr(line, "withdrawal account") && std::strstr(line, "depleted");
}

bool results_line_has_negative_amount(const char* line) {
    if (!line || line[0] == ' ' || line[0] == '-' || line[0] == '\0') return false;
    std::size_t length = std::strlen(line);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (line[i] == g_currency_symbol && line[i + 1] == '-') return true;
        if (g_currency_symbol == 'R' && i + 3 < length && line[i] == 'R' && line[i + 1] == 's' && line[i + 3] == '-')
            return true;
    }
    return false;
}

void paint_results_row(DrawSurface* surface, DrawRect rect, const int* lefts, const int* rights, const char* line,
                       int row, bool selected) {
    if (!surface || !line) return;
    char text[201];
    copy_text(text, line);
    if (g_banding_colour == 0) g_banding_colour = system_colour(SystemColour::scroll_bar);
    const Colour banding = g_banding_colour;
    // A selected row takes the active caption's colour, the colour of the main window's g_caption_brush (this
    // painter draws by colour through the drawing surface).
    Colour caption = system_colour(SystemColour::active_caption);
    fill_rect(surface, rect, selected ? caption : (row % 2 ? lighten_color(banding) : WHITE));
    set_background(surface, BackgroundMode::transparent, WHITE);
    Colour colour = selected ? WHITE : BLACK;
    if (!selected && ((!g_quiet && results_line_is_alert(text)) || results_line_has_negative_amount(text)))
        colour = g_graph_colours[14];
    set_text_colour(surface, colour);
    if (std::strstr(text, "All Values Are In")) {
        if (!g_todays_dollars) return;
        char shown[120];
        if (g_show_years)
            std::snprintf(shown, sizeof shown, "All Values Are In %4d %s", whole_start() + year_offset(), g_currency_name);
        else
            std::snprintf(shown, sizeof shown, "All Values Are In Age %-5.2f %s",
                          static_cast<double>(g_scenario_settings.start_age), g_currency_name);
        draw_text(surface, lefts[3], rect.top, TextAlign::left_top, shown);
        for (int c = 0; c < RESULTS_COLUMNS; ++c) draw_line(surface, lefts[c] - 1, rect.bottom - 1, 2 * rights[c], rect.bottom - 1);
        return;
    }
    if (text[0] >= '1' && text[0] <= '9') {
        std::vector<std::string> cells = cells_of(text);
        for (int c = 0; c < RESULTS_COLUMNS; ++c) {
            std::string cell = c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : "";
            if (c == 0 && g_show_years && !cell.empty()) {
                char year[16];
                std::snprintf(year, sizeof year, "%4d", static_cast<int>(std::strtod(cell.c_str(), nullptr)) + year_offset());
                cell = year;
            }
            draw_line(surface, lefts[c] - 1, rect.top, 2 * rights[c], rect.top);
            DrawRect box{lefts[c], rect.top, c == 7 ? rights[c] - 2 : rights[c], rect.bottom};
            draw_text_box(surface, box, c == 0 ? BoxAlign::left : BoxAlign::right, 0, cell.c_str());
            draw_line(surface, lefts[c] - 1, rect.bottom - 1, 2 * rights[c], rect.bottom - 1);
        }
        return;
    }
    draw_text(surface, lefts[1] + 1, rect.top, TextAlign::left_top, text);
}

int read_go_to_age(WindowHandle pane, std::int32_t* age) {
    // The field's first 4 characters after any leading blanks: a year the double click wrote as "%5d" is
    // taken in whole.
    char field[16] = "";
    platform_read_control_text(pane, GO_TO_FIELD, field, sizeof field);
    const char* from = field;
    while (*from == ' ') ++from;
    copy_text(g_go_to_text, from);
    char* end = nullptr;
    const double value = std::strtod(g_go_to_text, &end);
    const bool number = end != g_go_to_text;
    while (number && (*end == ' ' || *end == '\t')) ++end;
    // With years shown the field holds a year of the run, as a double click writes it.
    int whole = static_cast<int>(value);
    if (number && !*end && g_show_years && whole >= whole_start() + year_offset() &&
        whole <= whole_end() + year_offset()) {
        if (age) *age = whole - year_offset();
        return 1;
    }
    float checked = 0.0f;
    if (!read_dialog_number_in_range(pane, GO_TO_FIELD, &checked, 1, 10, 1.0f, 120.0f, AGE_MESSAGE, "AGE ERROR"))
        return 0;
    // The age is the whole part of the text Go To took in.
    if (whole < 0 || whole > 120) return 0;
    if (age) *age = whole;
    return 1;
}

int double_clicked_age(const char* line, int wide_field, std::int32_t* age, char* field, std::size_t size) {
    if (!line) return 0;
    char start[6] = {};
    std::strncpy(start, line, 5);
    bool numeric = (start[0] >= '0' && start[0] <= '9') || (start[1] >= '1' && start[1] <= '9');
    if (!numeric) return 0;
    double value = std::strtod(start, nullptr);
    int whole = static_cast<int>(value);
    if (g_show_years) {
        if (whole < whole_start() + year_offset() || whole > whole_end() + year_offset()) return 0;
        // The age of a calendar year takes the birthday still to come into account, as the years shown do.
        *age = whole - year_offset();
        // The Go To field shows the year; Go To reads it back as the run's year.
        std::snprintf(field, size, wide_field ? "%5d" : "%4d", whole);
        return 1;
    }
    // The line's whole age lies in the run: a fraction past a whole end age still counts as that age.
    if (whole < whole_start() || whole > g_scenario_settings.end_age) return 0;
    *age = whole;
    std::snprintf(field, size, "%3d", whole);
    return 1;
}

int results_drill_target(const char* line, int row, int row_count) {
    if (!line) return 0;
    int found = -1;
    for (int a = whole_start(); a < 120 && a >= 0; ++a) {
        int first = g_first_line_of_age[a] & 0xFFFF;
        // The last age of the run ends at the list's end.
        int next = (a + 1 < 120 && a + 1 <= whole_end()) ? (g_first_line_of_age[a + 1] & 0xFFFF) : row_count;
        if (a >= whole_end()) next = row_count;
        if (first < row && row < next) {
            found = a;
            break;
        }
    }
    if (found <= 0) return 0;
    copy_text(g_results_click_text, line);   // its first 29 characters, as a click keeps them
    for (const DrillText& d : DRILL_TEXTS) {
        if (!std::strstr(g_results_click_text, d.text)) continue;
        char label[40];
        if (g_show_years) std::snprintf(label, sizeof label, "Year %d", found + year_offset());
        else std::snprintf(label, sizeof label, "Age %d", found);
        g_drill_year = found;
        g_drill_category = d.category;
        g_drill_column = d.column;
        std::snprintf(g_drill_caption, sizeof g_drill_caption, d.caption, label);
        g_drill_active = 1;
        return 1;
    }
    return 0;
}
