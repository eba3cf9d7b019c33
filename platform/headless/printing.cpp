// Headless printing: a default printer a test sets, and print jobs that keep each page's recording.
#include "platform/headless/printing_log.h"

#include "platform/headless/drawing_recording.h"

#include <cstring>
#include <deque>

struct Printer {
    HeadlessPrinter setting;
    DrawSurface* surface;
};

struct PrintJob {
    Printer* printer;
    DrawSurface* surface;
    std::size_t document;  // index into printed_documents()
    PrintAbortCheck check;
    void* context;
    int cancel_at_page;
    int cancelled;
    int fail_at_page;
};

namespace {

HeadlessPrinter g_default_printer = {};
int g_job_running = 0;
int g_cancel_at_page = 0;
int g_fail_at_page = 0;
std::deque<PrintDialogResult> g_print_answers;
std::deque<PageSetupResult> g_page_setup_answers;
void (*g_print_dialog_press)(const PrintDialogRequest& request) = nullptr;

PrinterInfo info_of(const HeadlessPrinter& p) {
    PrinterInfo info = {};
    if (!p.present) return info;
    info.present = 1;
    std::strncpy(info.name, p.name.c_str(), sizeof info.name - 1);
    info.pixels_per_inch_x = p.pixels_per_inch_x;
    info.pixels_per_inch_y = p.pixels_per_inch_y;
    info.page_width = p.page_width;
    info.page_height = p.page_height;
    return info;
}

// Moves the pages the job's surface finished into its document.
void collect_pages(PrintJob* job) {
    PrintedDocument& doc = printed_documents()[job->document];
    int count = recording_page_count(job->surface);
    for (int i = static_cast<int>(doc.pages.size()); i < count; ++i) doc.pages.push_back(recording_page(job->surface, i));
}

}  // namespace

void set_headless_default_printer(const HeadlessPrinter& printer) { g_default_printer = printer; }
void remove_headless_default_printer() { g_default_printer = HeadlessPrinter{}; }

std::vector<PrintedDocument>& printed_documents() {
    static std::vector<PrintedDocument> documents;
    return documents;
}
void clear_printed_documents() { printed_documents().clear(); }
void cancel_headless_print_at_page(int page) { g_cancel_at_page = page; }
void fail_headless_print_at_page(int page) { g_fail_at_page = page; }

std::vector<PrintDialogRequest>& recorded_print_dialogs() {
    static std::vector<PrintDialogRequest> requests;
    return requests;
}
std::vector<PageSetupRequest>& recorded_page_setups() {
    static std::vector<PageSetupRequest> requests;
    return requests;
}
void queue_print_dialog_answer(const PrintDialogResult& answer) { g_print_answers.push_back(answer); }
void queue_page_setup_answer(const PageSetupResult& answer) { g_page_setup_answers.push_back(answer); }
void clear_print_dialogs() {
    recorded_print_dialogs().clear();
    recorded_page_setups().clear();
    g_print_answers.clear();
    g_page_setup_answers.clear();
}

PrinterInfo default_printer_info() { return info_of(g_default_printer); }

Printer* open_default_printer() {
    if (!g_default_printer.present) return nullptr;
    Printer* p = new Printer{g_default_printer, nullptr};
    p->surface = make_recording_surface(p->setting.page_width, p->setting.page_height, p->setting.pixels_per_inch_x);
    if (p->setting.line_height > 0) {
        FontSpec font{};
        font.height = p->setting.line_height;
        set_font(p->surface, font);
    }
    return p;
}

Printer* open_chosen_printer() { return open_default_printer(); }

DrawSurface* printer_surface(Printer* printer) { return printer ? printer->surface : nullptr; }
PrinterInfo printer_info(Printer* printer) { return printer ? info_of(printer->setting) : PrinterInfo{}; }

void close_printer(Printer* printer) {
    if (!printer) return;
    free_draw_surface(printer->surface);
    delete printer;
}

void set_headless_print_dialog_press(void (*press)(const PrintDialogRequest& request)) { g_print_dialog_press = press; }

int run_print_dialog(const PrintDialogRequest& request, PrintDialogResult& result) {
    recorded_print_dialogs().push_back(request);
    if (g_print_dialog_press) g_print_dialog_press(request);
    if (g_print_answers.empty()) return 0;
    PrintDialogResult answer = g_print_answers.front();
    g_print_answers.pop_front();
    answer.printer = open_default_printer();
    if (!answer.printer) return 0;
    result = answer;
    return 1;
}

int run_page_setup(const PageSetupRequest& request, PageSetupResult& result) {
    recorded_page_setups().push_back(request);
    if (g_page_setup_answers.empty()) return 0;
    result = g_page_setup_answers.front();
    g_page_setup_answers.pop_front();
    return 1;
}

PrintJob* start_print_job(Printer* printer, const char* document_name, PrintAbortCheck check, void* context) {
    if (!printer || g_job_running) return nullptr;
    g_job_running = 1;
    printed_documents().push_back(PrintedDocument{document_name ? document_name : "", {}, PrintOutcome::failed, 0});
    PrintJob* job = new PrintJob{printer, nullptr, printed_documents().size() - 1, check, context, g_cancel_at_page, 0, g_fail_at_page};
    g_cancel_at_page = 0;
    g_fail_at_page = 0;
    job->surface = make_recording_surface(printer->setting.page_width, printer->setting.page_height,
                                          printer->setting.pixels_per_inch_x);
    return job;
}

DrawSurface* print_job_surface(PrintJob* job) { return job ? job->surface : nullptr; }

int begin_print_page(PrintJob* job) {
    if (!job || job->cancelled) return 0;
    if (job->fail_at_page > 0 && recording_page_count(job->surface) + 1 >= job->fail_at_page) return 0;
    return begin_page(job->surface) ? 1 : 0;
}

int end_print_page(PrintJob* job) {
    if (!job || job->cancelled) return 0;
    end_page(job->surface);
    collect_pages(job);
    int pages = recording_page_count(job->surface);
    if ((job->cancel_at_page > 0 && pages >= job->cancel_at_page) || (job->check && !job->check(job->context)))
        job->cancelled = 1;
    return job->cancelled ? 0 : 1;
}

void cancel_print_job(PrintJob* job) {
    if (job) job->cancelled = 1;
}

int print_job_cancelled(const PrintJob* job) { return job ? job->cancelled : 0; }

PrintOutcome finish_print_job(PrintJob* job) {
    if (!job) return PrintOutcome::failed;
    collect_pages(job);
    PrintedDocument& doc = printed_documents()[job->document];
    doc.outcome = job->cancelled ? PrintOutcome::cancelled : PrintOutcome::printed;
    doc.finished = 1;
    free_draw_surface(job->surface);
    delete job;
    g_job_running = 0;
    return doc.outcome;
}
