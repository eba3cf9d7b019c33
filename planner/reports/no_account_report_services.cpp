// Until the one-account report writer and the print jobs exist: no pages are written and nothing prints.
#include "planner/reports/account_report_services.h"

std::int32_t write_account_report(const char*, std::int32_t) { return 0; }

void print_report_pages(WindowHandle, void*, std::int32_t, std::int32_t) {}
