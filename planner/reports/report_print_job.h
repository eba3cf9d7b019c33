// The print job of a report's printer pages and the printer's page capacity the page writers cut by.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Lines of a printed table page, and of a page whose top the table graphs take.
extern std::int32_t g_lines_per_page;
extern std::int32_t g_lines_per_page_graphs;

// Prints pages 0 to page_count of the current report with the layout `code` (or hands the report to the
// outside viewer); the caller has written the page files and set the report id and print code.
std::int32_t print_report_pages(WindowHandle owner, void* instance, std::int32_t page_count, std::int32_t code);
