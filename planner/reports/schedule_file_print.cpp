// The scenario text a print run wrote to ptmpsch.dat, cut into pages and printed: the Scenario pane's Print.
#include "planner/model/print_services.h"

#include "planner/reports/print_dialog_steps.h"
#include "planner/model/report_table.h"
#include "planner/model/report_state.h"
#include "planner/reports/schedule_listing.h"
#include "planner/reports/schedule_listing_page.h"
#include "common/helpers/message_box.h"
#include "platform/message_box.h"

int print_schedule_file(WindowHandle owner, const char* caption) {
    const int count = paginate_schedule_file();
    g_print_code = 0;
    g_report_page_count = count;
    if (count < 1) {
        show_message_box(owner, "Cannot print file!", caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    print_schedule_pages(owner, count);
    close_print_dialog_printer();
    return count;
}
