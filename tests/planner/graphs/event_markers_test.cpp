// The event labels of a graph: which events an age names, once each, and where the labels go.
#include "planner/graphs/event_markers.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/event_records.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A plan from 60 to 90 on a plot 10 units a year from x 100, 300 high; a mortgage from 62 paid off at 70 and
// sold at 75, and a pension from 65.
struct MarkedPlan {
    int32_t count = g_event_count;
    float start = g_scenario_settings.start_age, end = g_scenario_settings.end_age;
    DrawSurface* s = make_recording_surface(800, 600, 96);
    MarkedPlan() {
        std::memset(g_events, 0, sizeof(EventRecord) * 3);
        std::memset(g_event_extensions, 0, sizeof(EventExtension) * 3);
        g_scenario_settings.start_age = 60;
        g_scenario_settings.end_age = 90;
        g_scenario_options.current_group = 0;
        add(0, "House", 4, 62, 70, 75, 0);
        add(1, "Pension", 10, 65, 90, 0, 0);
        g_event_count = 2;
        g_plot_left = 100;
        g_year_step = 10;
        g_plot_bottom = 400;
        g_plot_height = 300;
        g_line_height = 16;
        clear_event_markers();
    }
    ~MarkedPlan() {
        free_draw_surface(s);
        g_event_count = count;
        g_scenario_settings.start_age = start;
        g_scenario_settings.end_age = end;
        clear_event_markers();
    }
    static void add(int i, const char* name, int kind, float from, float to, float sell, int line) {
        std::strcpy(g_events[i].name, name);
        g_events[i].kind = static_cast<int16_t>(kind);
        g_events[i].start_age = from;
        g_events[i].end_age = to;
        g_events[i].rate_or_age = sell;
        g_events[i].list_line = static_cast<int16_t>(line + i);
        g_event_extensions[i].in_group[0] = 1;
    }
    std::string text() const { return recording_text(s); }
};

}  // namespace

TEST(EventMarkers, AMortgageShowsItsStartPayoffAndSale) {
    MarkedPlan plan;
    draw_event_markers(plan.s, 62);
    const std::string text = plan.text();
    // Label boxes from the start at (62 - 60) x 10 + 100, the payoff at 200 and the sale at 250, all on the
    // plot's top line; each text one blank (7 units in the label font) into its box.
    EXPECT_NE(text.find("fill 120,100 162,114"), std::string::npos) << text;
    EXPECT_NE(text.find("text 127,100 left \"House\""), std::string::npos);
    EXPECT_NE(text.find("text 207,100 left \"House-Payoff\""), std::string::npos);
    EXPECT_NE(text.find("text 257,100 left \"House-Sell\""), std::string::npos);
    EXPECT_EQ(text.find("Pension"), std::string::npos) << "the pension starts at another age";
    EXPECT_EQ(g_marker_age_count, 1);
    // The same age again labels nothing new.
    clear_recording(plan.s);
    draw_event_markers(plan.s, 62);
    EXPECT_EQ(plan.text().find("House"), std::string::npos);
}

TEST(EventMarkers, LabelsRunDownThePlotAndStartAgainAtItsTop) {
    MarkedPlan plan;
    g_marker_labels_started = 1;
    g_marker_label_y = 390;  // one label from the bottom
    draw_event_markers(plan.s, 65);
    EXPECT_NE(plan.text().find(",390 left \"Pension\""), std::string::npos) << plan.text();
    EXPECT_EQ(g_marker_label_y, 100) << "past the bottom the next label goes to the top";
}

TEST(EventMarkers, ListLinesBeyondTheTableAndSwitchedOffEventsAreSafe) {
    MarkedPlan plan;
    g_events[0].list_line = 149;
    g_events[1].list_line = 30000;
    g_events[1].start_age += 1000;  // switched off
    for (int i = 0; i < 200; ++i) draw_event_markers(plan.s, 62);
    EXPECT_EQ(g_event_labelled[149], 62);
    EXPECT_EQ(plan.text().find("Pension"), std::string::npos);
    EXPECT_EQ(g_marker_age_count, 1);
}

// On paper a label's box is white and its font lighter: 16 - 2 = 14 units at weight 400 on a printer, 16 - 4 = 12
// on a page; the screen's box is the button face at weight 500.
TEST(EventMarkers, PaperLabelsAreWhiteAndLighter) {
    struct Case {
        int printer, page;
        const char* font;
        bool white;
    } cases[] = {{0, 0, "14x0 weight 500", false}, {1, 0, "14x0 weight 400", true}, {0, 1, "12x0 weight 400", true}};
    for (const Case& c : cases) {
        MarkedPlan plan;
        g_graph_on_printer = c.printer;
        g_graph_page_mode = c.page;
        draw_event_markers(plan.s, 62);
        g_graph_on_printer = g_graph_page_mode = 0;
        const std::string text = plan.text();
        EXPECT_NE(text.find(c.font), std::string::npos) << c.font << "\n" << text.substr(0, 300);
        const std::size_t fill = text.find("fill 120,100 ");
        ASSERT_NE(fill, std::string::npos);
        EXPECT_EQ(text.substr(fill, text.find('\n', fill) - fill).find("#FFFFFF") != std::string::npos, c.white)
            << text.substr(fill, 40);
    }
}
