// The print dialog's request and answer, the page setup, and the Preview button's step.
#include "planner/reports/print_dialog_steps.h"

#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/reports/page_header.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_export.h"
#include "planner/reports/account_balance_pages.h"
#include "planner/reports/allocation_pages.h"
#include "planner/model/report_ids.h"
#include "planner/reports/summary_graph_print.h"
#include "planner/reports/summary_pages.h"
#include "planner/engine/run_driver.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/graph_tab_state.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/dialog_table.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/data_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/working_options.h"

#include <algorithm>

PrintChoice g_print_dialog = {};
PrintDialogHook g_print_dialog_hook = nullptr;

namespace {

void print_error_box(WindowHandle owner, const char* text) {
    show_message_box(owner, text, "Print Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

}  // namespace

PrintDialogRequest init_print_dialog(WindowHandle owner, int pages) {
    PrintDialogRequest request{};
    request.owner = owner;
    request.template_name = g_scenario_options.external_report_viewer ? "MYPRINT1" : "MYPRINT";
    request.hook = g_print_dialog_hook;
    request.from_page = g_scenario_options.start_at_page_one == 1 ? 1 : 0;
    request.to_page = std::max(pages, 0);
    request.min_page = 0;
    request.max_page = std::max(pages, 0);
    request.copies = 1;
    request.collate = g_print_collate ? 1 : 0;
    request.no_page_numbers = g_graph_print_job ? 1 : 0;
    request.orientation = g_page_orientation == 2 ? 2 : 1;
    if (request.from_page > request.to_page) request.from_page = request.to_page;
    return request;
}

int run_print_dialog(WindowHandle owner, int pages) {
    close_print_dialog_printer();
    PrintDialogRequest request = init_print_dialog(owner, pages);
    PrintDialogResult result{};
    if (!run_print_dialog(request, result) || !result.printer) {
        if (result.printer) close_printer(result.printer);
        g_print_busy = 0;
        return 0;
    }
    int last = std::max(pages, 0);
    g_print_dialog.printer = result.printer;
    g_print_dialog.copies = std::max(result.copies, 1);
    g_print_dialog.collate = result.collate ? 1 : 0;
    if (request.no_page_numbers) {
        g_print_dialog.from_page = 0;
        g_print_dialog.to_page = last;
    } else {
        g_print_dialog.from_page = std::clamp(result.from_page, 0, last);
        g_print_dialog.to_page = std::clamp(result.to_page, g_print_dialog.from_page, last);
    }
    if (result.orientation == 1 || result.orientation == 2) g_page_orientation = result.orientation;
    return 1;
}

void close_print_dialog_printer() {
    if (g_print_dialog.printer) close_printer(g_print_dialog.printer);
    g_print_dialog = PrintChoice{};
}

int run_page_setup(WindowHandle owner) {
    PageSetupRequest request{};
    request.owner = owner;
    for (int i = 0; i < 4; ++i) request.margins[i] = g_page_margins[i];
    request.orientation = g_page_orientation == 2 ? 2 : 1;
    PageSetupResult result{};
    g_print_busy = 1;
    int chosen = run_page_setup(request, result);
    g_print_busy = 0;
    if (!chosen) return 0;
    for (int margin : result.margins) {
        if (margin < 0) {
            print_error_box(owner, "The margins leave no room on the page to print on.");
            return 0;
        }
    }
    if ((result.paper_width > 0 && result.margins[0] + result.margins[2] >= result.paper_width) ||
        (result.paper_height > 0 && result.margins[1] + result.margins[3] >= result.paper_height)) {
        print_error_box(owner, "The margins leave no room on the page to print on.");
        return 0;
    }
    Printer* printer = open_chosen_printer();
    if (!printer) {
        print_error_box(owner, "Invalid Printer");
        return 0;
    }
    PrinterInfo info = printer_info(printer);
    for (int i = 0; i < 4; ++i) g_page_margins[i] = result.margins[i];
    convert_page_margins(info.pixels_per_inch_x, info.pixels_per_inch_y);
    g_page_orientation = result.paper_width > result.paper_height ? 2 : 1;
    compute_printer_lines_per_page(printer_surface(printer));
    g_scenario_changed = 1;
    close_printer(printer);
    return 1;
}

int set_pane_graph_kind_from_digit(char digit) {
    g_pane_graph_kind = digit - '0';
    return g_pane_graph_kind >= 1 && g_pane_graph_kind <= 4 ? 1 : 0;
}

void show_print_preview(WindowHandle owner) { open_dialog("printpreview", program_instance(), owner); }

namespace {

// The outside viewer's copy of the graph on screen: its report's screen pages, by the graph's kind.
void write_graph_report() {
    switch (g_pane_graph_kind) {
    case 1: g_current_report_id = REPORT_NET_WORTH; write_summary_pages(1, SCREEN_PAGES); break;
    case 2:
        g_current_report_id = 0;
        copy_text(g_report_header.report_title, "Incoming / Outgoing");
        write_summary_pages(4, SCREEN_PAGES);
        break;
    case 3: g_current_report_id = REPORT_INCOMING; write_summary_pages(2, SCREEN_PAGES); break;
    case 4: g_current_report_id = REPORT_OUTGOING; write_summary_pages(3, SCREEN_PAGES); break;
    case 5:
        g_current_report_id = 0;
        copy_text(g_report_header.report_title, g_pane_graph_title);
        g_page_number = 1;
        write_account_page_file(g_graph_first_column, g_graph_end_column - 1, SCREEN_PAGES);
        break;
    case 7: g_current_report_id = REPORT_GROUP_ALLOCATIONS_VALUE; write_allocation_report(1); break;
    case 8: g_current_report_id = REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE; write_allocation_report(0); break;
    default: break;
    }
}

}  // namespace

void print_dialog_preview(WindowHandle dialog) {
    g_results_to_print_file = 1;
    if (g_scenario_options.external_report_viewer) {
        if (g_graph_print_job) {
            if (!g_reports_without_recalc) run_scenario(main_window_handle(), 0);
            write_graph_report();
            g_viewer_graph_style = g_line_graph == 1 ? 1 : g_bar_style ? 2 : 0;
        }
        prepare_report_page_file();
        if (write_pdata_dat()) {
            copy_report_page(g_current_report_id == REPORT_ACCOUNTS_IN_OUT ? "spage1" : "spage2",
                             "reports\\current.txt", 0);
            // The summary document's page writers bring its page files up to date for the viewer.
            if (g_print_summary_graph) print_summary_graph(SummaryGraphTarget::none, nullptr, 0);
            start_report_text_viewer();
            g_report_graphs_allowed = 1;
        } else {
            show_print_preview(dialog);
        }
        g_viewer_graph_style = 0;
    } else {
        show_print_preview(dialog);
    }
    // Only the print-file flag is the button's own: the command that opened the dialog still runs and keeps
    // its busy flag until its job is over.
    g_results_to_print_file = 0;
}

void print_dialog_cancelled() {
    g_print_current_graph = 0;
    g_print_summary_graph = 0;
}
