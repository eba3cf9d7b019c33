// Headless result lists: every row is kept in memory for the tests and command-line tools to read.
#include "platform/result_sink.h"
#include "platform/headless/result_sink_log.h"

namespace {
WindowHandle g_results = nullptr;
WindowHandle g_events = nullptr;
// The Results rows one after another in one text, with where each ends: a run adds its lines without a
// string of its own each, and the list's room is kept from run to run. The rows as strings are made when read.
std::string g_results_text;
std::vector<std::size_t> g_results_ends;
std::vector<std::string> g_results_rows;
bool g_results_rows_current = true;
std::vector<RecordedListLine> g_event_rows;
std::vector<RecordedListLine> g_box_rows;
int g_shown_line = -1;
bool g_shown_selected = false;
int g_top_line = 0;
}  // namespace

void platform_set_results_list(WindowHandle list) { g_results = list; }
WindowHandle platform_results_list() { return g_results; }
void platform_set_event_list(WindowHandle list) { g_events = list; }

void platform_add_results_line(WindowHandle, const char* text, int line_number) {
    if (line_number == 0) {
        g_results_text.clear();
        g_results_ends.clear();
    }
    if (text) g_results_text.append(text);
    g_results_ends.push_back(g_results_text.size());
    g_results_rows_current = false;
}

void platform_add_list_box_line(WindowHandle owner, int control_id, const char* text) {
    g_box_rows.push_back({owner, control_id, text ? text : "", -1});
}

void platform_add_event_list_line(WindowHandle owner, const char* text, int line_number, int event_index) {
    if (line_number == 0) g_event_rows.clear();
    g_event_rows.push_back({owner, 0, text ? text : "", event_index});
}

int platform_results_top_line() { return g_top_line; }
void platform_show_results_line(int line, int select) {
    g_shown_line = line;
    g_shown_selected = select != 0;
}
void platform_fit_results_columns() {}

const std::vector<std::string>& results_list_lines() {
    if (!g_results_rows_current) {
        g_results_rows.resize(g_results_ends.size());
        std::size_t start = 0;
        for (std::size_t i = 0; i < g_results_ends.size(); ++i) {
            g_results_rows[i].assign(g_results_text, start, g_results_ends[i] - start);
            start = g_results_ends[i];
        }
        g_results_rows_current = true;
    }
    return g_results_rows;
}
const std::vector<RecordedListLine>& event_list_lines() { return g_event_rows; }
const std::vector<RecordedListLine>& list_box_lines() { return g_box_rows; }
int last_shown_results_line() { return g_shown_line; }
bool last_shown_results_line_selected() { return g_shown_selected; }
void set_results_top_line(int line) { g_top_line = line; }
void clear_result_lists() {
    g_results_text.clear();
    g_results_ends.clear();
    g_results_rows.clear();
    g_results_rows_current = true;
    g_event_rows.clear();
    g_box_rows.clear();
    g_shown_line = -1;
    g_shown_selected = false;
    g_top_line = 0;
}
