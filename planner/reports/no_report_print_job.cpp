// Until report printing exists: the page capacity of a 600-dpi Letter page with the default margins and a
// 100-unit line, and a print job that prints nothing.
#include "planner/reports/report_print_job.h"

std::int32_t g_lines_per_page = 42;
std::int32_t g_lines_per_page_graphs = 28;

std::int32_t print_report_pages(WindowHandle, void*, std::int32_t, std::int32_t) { return 0; }
