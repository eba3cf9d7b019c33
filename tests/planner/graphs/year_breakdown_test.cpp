// The Summary view's one-year breakdown, painted into the recording surface.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/year_breakdown.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "planner/model/graph_colours.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "tests/graph_state_keeper.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace {

// Age 60 of a run: investments 100, tax-free 50, retirement 25, assets 40 against debts of 60, equity 10.
struct BreakdownYear {
    GraphStateKeeper keeper;
    int32_t cursor = g_cursor_year_row, active = g_active_panel, overlay = g_show_outgoing_overlay;
    float end_age = g_scenario_settings.end_age;
    char symbol = g_currency_symbol;
    BreakdownYear() {
        clear_year_tables();   // whatever a run left at other ages
        std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
        g_currency_symbol = '$';
        g_scenario_settings.start_age = 60;
        g_scenario_settings.end_age = 61;
        g_year_summary[0].age = 60.5f;
        g_investment_by_age[60] = 100;
        g_tax_free_by_age[60] = 50;
        g_retirement_by_age[60] = 25;
        g_assets_by_age[60] = 40;
        g_liabilities_by_age[60] = 60;
        g_equity_by_age[60] = 10;
        g_investment_by_age[61] = 1000;
        g_cursor_year_row = 0;
        g_active_panel = 1;
        g_pane_graph_kind = 1;
        g_show_outgoing_overlay = 0;
    }
    ~BreakdownYear() {
        clear_year_tables();
        g_cursor_year_row = cursor;
        g_active_panel = active;
        g_show_outgoing_overlay = overlay;
        g_scenario_settings.end_age = end_age;
        g_currency_symbol = symbol;
    }
    static void clear_year_tables() {
        for (float* t : {g_investment_by_age, g_tax_free_by_age, g_retirement_by_age, g_assets_by_age,
                         g_liabilities_by_age, g_equity_by_age, g_withheld_tax_by_age})
            std::memset(t, 0, sizeof(float) * AGE_TABLE_SIZE);
        std::memset(g_withheld_tax_flag_by_age, 0, sizeof(int32_t) * AGE_TABLE_SIZE);
        std::memset(g_year_summary, 0, sizeof g_year_summary);
    }
};

std::string paint_breakdown() {
    DrawSurface* s = make_recording_surface(800, 600, 96);
    draw_year_breakdown(s, 800, 600);
    std::string text = recording_text(s);
    free_draw_surface(s);
    return text;
}

std::string colour_of(Colour c) {
    char t[16];
    std::snprintf(t, sizeof t, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return t;
}

// The text colour in force when `quoted` is drawn ("" when the text is not drawn).
std::string colour_at_text(const std::string& recording, const std::string& quoted) {
    std::istringstream lines(recording);
    std::string line, colour = "#000000";
    while (std::getline(lines, line)) {
        if (line.rfind("text_colour ", 0) == 0) colour = line.substr(12);
        if (line.rfind("text ", 0) == 0 && line.find("\"" + quoted + "\"") != std::string::npos) return colour;
    }
    return "";
}

}  // namespace

TEST(YearBreakdown, NetWorthViewShowsPartsAndTheirSum) {
    BreakdownYear year;
    const std::string r = paint_breakdown();
    EXPECT_TRUE(g_breakdown_panel_rect.left == 0 && g_breakdown_panel_rect.top == 294 &&
                g_breakdown_panel_rect.right == 394 && g_breakdown_panel_rect.bottom == 594);
    EXPECT_EQ(g_breakdown_section, 1);
    EXPECT_EQ(g_breakdown_age_index, 60);
    // Lines 16 units apart from the panel's top: the parts from line 3, the closing line after the last.
    EXPECT_EQ(g_breakdown_box[1], 294 + 3 * 16);
    EXPECT_EQ(g_breakdown_box[2], 294 + 8 * 16);
    // 100 + 50 + 25 + (40 - 60) + 10
    EXPECT_NE(r.find("\"$165\""), std::string::npos) << r;
    EXPECT_NE(r.find("\" $100\""), std::string::npos);
    EXPECT_EQ(colour_at_text(r, " $-20"), colour_of(g_graph_colours[14]));
    EXPECT_EQ(colour_at_text(r, "Assets"), colour_of(g_graph_colours[14])) << "the label shares its value's colour";
    EXPECT_EQ(colour_at_text(r, "Equity"), "#000000");
    EXPECT_NE(r.find("\"Age 61 Net Worth\""), std::string::npos);
    EXPECT_NE(r.find("\"$1,000\""), std::string::npos) << "the plan's last year";
}

TEST(YearBreakdown, PieViewShowsShares) {
    BreakdownYear year;
    g_pane_graph_kind = 6;
    const std::string r = paint_breakdown();
    EXPECT_NE(r.find("\" 60.61%\""), std::string::npos) << r;  // 100 / 165
    EXPECT_NE(r.find("\"  6.06%\""), std::string::npos);       // 10 / 165
    EXPECT_NE(r.find("\"  0.00%\""), std::string::npos) << "negative assets have no share";
}

TEST(YearBreakdown, IncomingViewMarksWithheldTaxes) {
    BreakdownYear year;
    g_active_panel = 2;
    g_year_summary[0].deposits = 300;
    g_year_summary[0].taxable_income = 700;
    g_year_summary[0].withdrawals = 250;
    g_withheld_tax_flag_by_age[60] = 1;
    g_withheld_tax_by_age[60] = 45.5f;
    g_show_outgoing_overlay = 1;
    std::string r = paint_breakdown();
    EXPECT_EQ(g_breakdown_section, 2);
    EXPECT_NE(r.find("\"**Deposits\""), std::string::npos) << r;
    EXPECT_NE(r.find("\"**Total Incoming\""), std::string::npos);
    EXPECT_NE(r.find("\"$1,000\""), std::string::npos);
    EXPECT_NE(r.find("\"$250\""), std::string::npos) << "the outgoing reference line";
    EXPECT_NE(r.find("\"**Includes $46 withheld taxes.\""), std::string::npos);
    EXPECT_EQ(g_breakdown_box[2], 294 + 10 * 16);

    g_active_panel = 3;
    g_pane_graph_kind = 6;
    r = paint_breakdown();
    EXPECT_EQ(g_breakdown_section, 3);
    EXPECT_NE(r.find("\"100.00%\""), std::string::npos) << r;
}

TEST(YearBreakdown, AnyAgeOrAmountEndsThePaint) {
    BreakdownYear year;
    const float ages[] = {-5.0f, 1e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float age : ages) {
        g_year_summary[0].age = age;
        g_scenario_settings.end_age = age;
        g_investment_by_age[AGE_TABLE_SIZE - 1] = std::numeric_limits<float>::max();
        g_cursor_year_row = 5000;
        const std::string r = paint_breakdown();
        EXPECT_NE(r.find("Scenario Group"), std::string::npos);
        EXPECT_GE(g_breakdown_age_index, 0);
        EXPECT_LT(g_breakdown_age_index, AGE_TABLE_SIZE);
    }
}
