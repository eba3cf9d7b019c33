// The Summary view's one-year breakdown panel.
#include "planner/graphs/year_breakdown.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/drawing/boxed_labels.h"
#include "common/drawing/currency_amount.h"
#include "planner/graphs/graph_legends.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/overlay_series.h"
#include "planner/graphs/plot_layout.h"
#include "common/drawing/round_half_up.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

DrawRect g_breakdown_panel_rect = {0, 0, 0, 0};
int32_t g_breakdown_box[3] = {};
int32_t g_breakdown_section = 1;
int32_t g_breakdown_age_index = 0;

namespace {

constexpr Colour BLACK = 0x000000;
constexpr int MONEY_TEXT_SIZE = 72;

Colour entry(int n) { return g_graph_colours[n % GRAPH_COLOUR_COUNT]; }

float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

float year_field(int row, int field) {
    if (row < 0 || row >= YEAR_ROW_COUNT || field < 0 || field >= 20) return 0.0f;
    float values[20];
    std::memcpy(values, &g_year_summary[row], sizeof values);
    return finite(values[field]);
}

double net_worth_at(int a) {
    return static_cast<double>(finite(g_investment_by_age[a])) + finite(g_tax_free_by_age[a]) +
           finite(g_retirement_by_age[a]) + finite(g_assets_by_age[a]) + finite(g_equity_by_age[a]) -
           finite(g_liabilities_by_age[a]);
}

// money(m): the rounded whole amount as a money label; amounts beyond the whole-number range keep their sign.
void money(float m, int leading_blank, char* text, std::size_t size) {
    const float r = round_half_up(finite(m));
    const double whole = std::trunc(static_cast<double>(r));
    std::snprintf(text, size, "%.0f", whole);
    format_currency_label(text, size, leading_blank);
}

void share(double v, double t, char* text, std::size_t size) {
    const double p = t > 0.0 && std::isfinite(v / t) ? v / t * 100.0 : 0.0;
    std::snprintf(text, size, "%6.2f%%", p);
}

struct Panel {
    DrawSurface* s;
    DrawRect r;
    int h, w;
    int y(int k) const { return r.top + k * h; }
    // Values end one character width inside the panel, by their measured width (digits are wider than the
    // font's average character).
    void right_text(int k, const char* text) const { draw_text(s, r.right - w, y(k), TextAlign::right_top, text); }
    void plain(int k, const char* text) const { draw_text(s, r.left + w, y(k), TextAlign::left_top, text); }
    void centred(int k, const char* text) const {
        const int length = static_cast<int>(std::strlen(text));
        draw_text(s, (r.left + r.right) / 2 - (length * w) / 2, y(k), TextAlign::left_top, text);
    }
    void item(int k, Colour colour, const char* label) const { draw_legend_item(s, r.left, y(k), w, h, colour, label); }
};

Colour sign_colour(double v) { return v < 0 ? entry(14) : BLACK; }


// The heading of a view: "<word> - Age 60 Dollars" (or the year) while amounts are in today's money.
void heading(const Panel& p, const char* word) {
    char text[96];
    if (g_todays_dollars)
        std::snprintf(text, sizeof text, g_show_years ? "%s - %d %s" : "%s - Age %d %s", word, todays_money_base(),
                      g_currency_name);
    else
        std::snprintf(text, sizeof text, "%s", word);
    set_text_colour(p.s, BLACK);
    p.centred(2, text);
}

struct Part {
    const char* label;
    int colour;
    double value;
};

// The part lines from line 3 on: the value's colour is chosen before the label in the net-worth view (a label
// takes its value's colour) and after it in the others (a label takes the colour of the value before it).
void draw_parts(const Panel& p, const Part* parts, int count, double total, bool net_worth_view, bool pies) {
    char text[MONEY_TEXT_SIZE];
    set_text_colour(p.s, BLACK);
    for (int i = 0; i < count; ++i) {
        const Part& part = parts[i];
        if (pies) {
            const bool positive = part.colour == 5 && net_worth_view ? part.value > 0
                                                                     : std::trunc(round_half_up(static_cast<float>(part.value))) > 0;
            share(net_worth_view && !positive ? 0.0 : part.value, total, text, sizeof text);
        } else {
            money(static_cast<float>(part.value), net_worth_view ? 1 : 0, text, sizeof text);
        }
        if (net_worth_view) set_text_colour(p.s, sign_colour(part.value));
        p.item(3 + i, entry(part.colour), part.label);
        if (!net_worth_view) set_text_colour(p.s, sign_colour(part.value));
        p.right_text(3 + i, text);
    }
}

// A closing line of a view in entry 1, and the reference line of the other flow while the overlay is on.
int draw_total(const Panel& p, int k, const char* label, double total) {
    char text[MONEY_TEXT_SIZE];
    p.item(k, entry(1), label);
    money(static_cast<float>(total), 0, text, sizeof text);
    set_text_colour(p.s, sign_colour(total));
    p.right_text(k, text);
    return k;
}

int draw_reference(const Panel& p, int k, const char* label, double value) {
    char text[MONEY_TEXT_SIZE];
    set_text_colour(p.s, BLACK);
    p.item(k, g_overlay_colour, label);
    money(static_cast<float>(value), 0, text, sizeof text);
    p.right_text(k, text);
    return k;
}

}  // namespace

int todays_money_base() {
    const float a = g_scenario_settings.start_age;
    const int whole = std::isfinite(a) && a > 0 && a < 1000 ? static_cast<int>(a) : 0;
    return whole + (g_show_years ? g_birth_year + g_birthday_ahead : 0);
}

const char* scenario_group_name() {
    int g = g_scenario_options.current_group;
    if (g < 0 || g >= 6) g = 0;
    static char name[22];
    std::snprintf(name, sizeof name, "%.20s", g_scenario_options.group_names[g]);
    return name;
}

int breakdown_age_index(float age) {
    if (!std::isfinite(age) || age < 0) return 0;
    return age >= AGE_TABLE_SIZE - 1 ? AGE_TABLE_SIZE - 1 : static_cast<int>(age);
}

void draw_year_breakdown(DrawSurface* s, int width, int height) {
    const DrawRect r{0, height - height / 2 - 6, width - width / 2 - 6, height - 6};
    g_breakdown_panel_rect = r;
    g_breakdown_box[0] = r.left;
    const TextMetrics m = text_metrics(s);
    const Panel p{s, r, m.height + m.external_leading > 0 ? m.height + m.external_leading : 1,
                  m.average_width > 0 ? m.average_width : 1};
    fill_rect(s, r, system_colour(SystemColour::button_face));
    set_background(s, BackgroundMode::transparent, system_colour(SystemColour::button_face));
    set_text_colour(s, BLACK);

    int row = g_cursor_year_row;
    if (row < 0) row = 0;
    if (row >= YEAR_ROW_COUNT) row = YEAR_ROW_COUNT - 1;
    const int a = breakdown_age_index(g_year_summary[row].age);
    g_breakdown_age_index = a;
    char text[MONEY_TEXT_SIZE + 40];
    if (g_show_years) {
        p.plain(1, "Year");
        std::snprintf(text, sizeof text, "%d", a + g_birth_year + g_birthday_ahead);
    } else {
        p.plain(1, "Age");
        std::snprintf(text, sizeof text, "%d", a);
    }
    p.right_text(1, text);
    const double n = round_half_up(static_cast<float>(net_worth_at(a)));

    const bool pies = g_pane_graph_kind == 6;
    const bool income = g_cash_flow_mode != 0;
    const bool withheld = g_withheld_tax_flag_by_age[a] != 0;
    int view = g_active_panel == 2 || g_active_panel == 3 ? g_active_panel : 1;
    g_breakdown_box[1] = p.y(3);
    if (view == 1) {
        heading(p, "Net Worth");
        const Part parts[] = {
            {"Investment Accounts", 2, finite(g_investment_by_age[a])},
            {"Tax Free Accounts", 3, finite(g_tax_free_by_age[a])},
            {"Retirement Accounts", 4, finite(g_retirement_by_age[a])},
            {"Assets", 5, static_cast<double>(finite(g_assets_by_age[a])) - finite(g_liabilities_by_age[a])},
            {"Equity", 6, finite(g_equity_by_age[a])},
        };
        draw_parts(p, parts, 5, n, true, pies);
        g_breakdown_box[2] = p.y(8);
    } else if (view == 2) {
        heading(p, income ? "Income" : "Incoming");
        const Part parts[] = {
            {withheld ? "**Deposits" : "Deposits", 2, year_field(row, 8)},
            {income ? "Interest/Dividends" : "Taxable Income", 3, year_field(row, 9)},
            {income ? "Gains" : "Non-Taxable Income", 4, year_field(row, 10)},
            {"Loans", 5, year_field(row, 16)},
            {income ? "Property" : "Assets", income ? 7 : 6, year_field(row, 18)},
            {income ? "Asset/Equity Income" : "Equity", income ? 6 : 7, year_field(row, 17)},
        };
        double t = 0;
        for (const Part& part : parts) t += part.value;
        draw_parts(p, parts, 6, t, false, pies);
        int k = draw_total(p, 9, income ? "Total Income" : withheld ? "**Total Incoming" : "Total Incoming", t);
        if (g_show_outgoing_overlay == 1) {
            double out = 0;
            for (int f : {12, 13, 14, 15, 19}) out += year_field(row, f);
            k = draw_reference(p, 10, income ? "Total Expenses (reference)" : "Total Outgoing (reference)", out);
        }
        g_breakdown_box[2] = p.y(k);
    } else {
        heading(p, income ? "Expenses" : "Outgoing");
        const Part parts[] = {
            {"Withdrawals", 2, year_field(row, 12)},
            {income ? "Loans" : "Interest Paid", 3, year_field(row, 14)},
            {income ? "Property" : "Other", 4, year_field(row, 19)},
            {income ? "Fees/Penalties" : "Taxes", 5, year_field(row, 13)},
            {income ? "Taxes" : "Penalties", 6, year_field(row, 15)},
        };
        double t = 0;
        for (const Part& part : parts) t += part.value;
        draw_parts(p, parts, 5, t, false, pies);
        int k = draw_total(p, 8, income ? "Total Expenses" : "Total Outgoing", t);
        if (g_show_outgoing_overlay == 1) {
            double in = 0;
            for (int f : {8, 9, 10, 16, 17, 18}) in += year_field(row, f);
            k = draw_reference(p, 9,
                               income            ? "Total Income (reference)"
                               : g_taxes_withheld ? "**Total Incoming (reference)"
                                                  : "Total Incoming (reference)",
                               in);
        }
        g_breakdown_box[2] = p.y(k);
    }
    g_breakdown_section = view;

    int k = 11;
    char amount[MONEY_TEXT_SIZE];
    if (withheld && (view == 2 || (view == 3 && g_show_outgoing_overlay))) {
        money(g_withheld_tax_by_age[a], 0, amount, sizeof amount);
        std::snprintf(text, sizeof text, "**Includes %s withheld taxes.", amount);
        set_text_colour(s, BLACK);
        p.plain(k++, text);
    }
    money(static_cast<float>(n), 0, amount, sizeof amount);
    set_text_colour(s, sign_colour(n));
    if (view == 1)
        p.item(k, entry(1), "Net Worth");
    else
        p.plain(k, "Net Worth");
    p.right_text(k, amount);
    ++k;

    const int e = breakdown_age_index(g_scenario_settings.end_age);
    const double end_worth = round_half_up(static_cast<float>(net_worth_at(e)));
    money(static_cast<float>(end_worth), 0, amount, sizeof amount);
    set_text_colour(s, sign_colour(end_worth));
    p.right_text(k, amount);
    if (g_show_years)
        std::snprintf(text, sizeof text, "Year %4d Net Worth", g_birth_year + e + g_birthday_ahead);
    else
        std::snprintf(text, sizeof text, "Age %d Net Worth", e);
    p.plain(k, text);

    set_text_colour(s, BLACK);
    const int panel_height = r.bottom - r.top;
    draw_shadowed_frame(s, r.left + 2, r.top + 3, r.right - r.left,
                        panel_height > (k + 1) * p.h ? panel_height : (k + 2) * p.h, true, entry(13), BLACK);
    ++k;
    std::snprintf(text, sizeof text, "Scenario Group -  %s", scenario_group_name());
    p.plain(k, text);
}
