// The headless tools' printing: a printer of the given size, the dialog's answers, and the documents printed.
#include "tools/tool_printing.h"

#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_preview_paint.h"
#include "planner/reports/print_preview_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/working_options.h"
#include "common/helpers/dialog_table.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/printing_log.h"
#include "tools/headless_session.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

bool number(const char* text, long low, long high, int& out) {
    long value = 0;
    if (!parse_tool_number(text, low, high, &value)) return false;
    out = static_cast<int>(value);
    return true;
}

// The number of the "Page N" text a sheet shows, 0 for none.
int sheet_number(const std::string& recording) {
    std::size_t at = recording.find("\"Page ");
    return at == std::string::npos ? 0 : std::atoi(recording.c_str() + at + 6);
}

// The pages a headless preview showed: each page from the first to the last as ">>" reaches it, drawn on a
// screen-resolution letter page.
struct PreviewPage {
    int page;
    std::string recording;
};
std::vector<PreviewPage> g_preview_pages;
constexpr int PREVIEW_PAGE_LIMIT = 1000;

std::intptr_t run_headless_preview(const char*, void*, WindowHandle owner) {
    PRINT_PREVIEW_STEPS.init(owner);
    PreviewView& view = preview_view();
    for (int n = 0; n < PREVIEW_PAGE_LIMIT; ++n) {
        DrawSurface* page = make_recording_surface(816, 1056, 96);
        fill_rect(page, DrawRect{0, 0, 816, 1056}, rgb(255, 255, 255));
        char failed[64];
        draw_preview_page(page, view.page, failed, sizeof failed);
        g_preview_pages.push_back(PreviewPage{view.page, recording_text(page)});
        free_draw_surface(page);
        int shown = view.page;
        PRINT_PREVIEW_STEPS.command(owner, 113, 0);
        if (view.page == shown) break;
    }
    return PRINT_PREVIEW_STEPS.command(owner, DIALOG_OK, 0);
}

void press_preview(const PrintDialogRequest& request) {
    const DialogSteps* steps = find_dialog_steps(request.template_name ? request.template_name : "MYPRINT");
    if (steps) steps->command(request.owner, PRINT_PREVIEW_BUTTON, CONTROL_CLICKED);
}

}  // namespace

int parse_tool_print_option(int argc, char** argv, int& i, ToolPrintOptions& o) {
    std::string arg = argv[i];
    auto values = [&](int n) { return i + n < argc; };
    if (arg == "--printer") {
        if (!values(4)) return -1;
        if (!number(argv[i + 1], 1, 100000, o.width) || !number(argv[i + 2], 1, 100000, o.height) ||
            !number(argv[i + 3], 1, 10000, o.dpi) || !number(argv[i + 4], 0, 10000, o.line))
            return -1;
        i += 4;
    } else if (arg == "--landscape") {
        o.landscape = true;
    } else if (arg == "--dialog") {
        if (!values(1)) return -1;
        std::string answer = argv[++i];
        o.preview = answer == "preview" || answer == "preview,print";
        if (answer == "print" || answer == "preview,print") o.print = true;
        else if (answer == "cancel" || answer == "preview") o.print = false;
        else return -1;
    } else if (arg == "--range") {
        if (!values(2) || !number(argv[i + 1], 0, 65535, o.from) || !number(argv[i + 2], 0, 65535, o.to)) return -1;
        i += 2;
    } else if (arg == "--copies") {
        if (!values(1) || !number(argv[++i], 1, 999, o.copies)) return -1;
    } else if (arg == "--collate") {
        if (!values(1) || !number(argv[++i], 0, 1, o.collate)) return -1;
    } else {
        return 0;
    }
    o.used = true;
    return 1;
}

void prepare_tool_printing(const ToolPrintOptions& o) {
    set_headless_default_printer(HeadlessPrinter{1, "Nestward Headless Printer", o.dpi, o.dpi, o.width, o.height, o.line});
    clear_printed_documents();
    clear_print_dialogs();
    if (o.landscape) g_page_orientation = 2;
    measure_default_printer();
    g_preview_pages.clear();
    register_print_dialog_steps();
    register_dialog("printpreview", run_headless_preview);
    set_headless_print_dialog_press(o.preview ? press_preview : nullptr);
    if (!o.print) return;
    PrintDialogResult answer{};
    answer.from_page = o.from;
    answer.to_page = o.to;
    answer.copies = o.copies;
    answer.collate = o.collate;
    answer.orientation = o.landscape ? 2 : 1;
    for (int i = 0; i < 8; ++i) queue_print_dialog_answer(answer);
}

bool write_tool_print_report(const std::string& out_path, const std::string& data_folder) {
    std::string report;
    char line[160];
    std::snprintf(line, sizeof line, "printer lines %d graphs %d\n", g_lines_per_page, g_lines_per_page_graphs);
    report += line;
    int d = 0;
    for (const PrintedDocument& doc : printed_documents()) {
        ++d;
        std::snprintf(line, sizeof line, "document \"%s\" pages %d\n", doc.name.c_str(),
                      static_cast<int>(doc.pages.size()));
        report += line;
        int k = 0;
        for (const std::string& sheet : doc.pages) {
            ++k;
            std::snprintf(line, sizeof line, "page %d\n", sheet_number(sheet));
            report += line;
            std::ofstream recording(data_folder + "printed-" + std::to_string(d) + "-" + std::to_string(k) + ".txt",
                                    std::ios::binary | std::ios::trunc);
            recording << sheet;
        }
    }
    int k = 0;
    for (const PreviewPage& shown : g_preview_pages) {
        std::snprintf(line, sizeof line, "preview page %d\n", shown.page);
        report += line;
        std::ofstream recording(data_folder + "preview-" + std::to_string(++k) + ".txt",
                                std::ios::binary | std::ios::trunc);
        recording << shown.recording;
    }
    if (out_path.empty()) {
        std::fputs(report.c_str(), stdout);
        return true;
    }
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out << report;
    return static_cast<bool>(out);
}
