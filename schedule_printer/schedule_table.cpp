// What the schedule printer reads from its schedule file and prints.
#include "schedule_printer/schedule_table.h"

#include "common/helpers/text_copy.h"

#include <cstring>

char g_header_texts[3][SCHEDULE_HEADER_SIZE];
std::int32_t g_print_banner;
std::int32_t g_print_logo;
std::int32_t g_print_watermark;
std::int32_t g_print_graphs;
std::int32_t g_print_table = 1;
Colour g_schedule_colours[SCHEDULE_COLOURS];
char g_title_lines[SCHEDULE_TITLE_LINES][SCHEDULE_TITLE_SIZE];
std::int32_t g_title_line_count = SCHEDULE_TITLE_LINES;
ScheduleTable g_schedule_table;
std::int32_t g_average_char_width;
std::int32_t g_schedule_line_height;
std::int32_t g_left_margin;

namespace {
constexpr const char* DEFAULT_HEADER_TEXTS[3] = {"Tolvern Software", "DATE", "TIME"};
constexpr Colour DEFAULT_COLOURS[SCHEDULE_COLOURS] = {
    rgb(82, 28, 142),  rgb(0, 0, 255),    rgb(255, 0, 0),    rgb(213, 208, 21),
    rgb(170, 0, 255),  rgb(0, 255, 0),    rgb(136, 0, 72),   rgb(10, 85, 85),
    rgb(255, 170, 0),  rgb(255, 68, 255), rgb(52, 255, 255), rgb(213, 208, 21),
    rgb(200, 0, 100),  rgb(100, 100, 100), rgb(255, 0, 0),   rgb(0, 0, 0)};
}  // namespace

void reset_schedule() {
    for (int i = 0; i < 3; ++i) copy_text(g_header_texts[i], DEFAULT_HEADER_TEXTS[i]);
    g_print_banner = g_print_logo = g_print_watermark = g_print_graphs = 0;
    g_print_table = 1;
    std::memcpy(g_schedule_colours, DEFAULT_COLOURS, sizeof g_schedule_colours);
    std::memset(g_title_lines, 0, sizeof g_title_lines);
    g_title_line_count = SCHEDULE_TITLE_LINES;
    std::memset(&g_schedule_table, 0, sizeof g_schedule_table);
}
