// schedule_print SCHEDULE [--base FOLDER]: the schedule printer's reader and print job on a headless printer,
// listing the document, its pages and each page's texts (a tool for checking schedule files by hand).
#include "platform/headless/printing_log.h"
#include "schedule_printer/schedule_job.h"
#include "schedule_printer/schedule_log.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// The quoted texts of a page's recording, in order.
void list_page_texts(const std::string& page) {
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t open = line.find('"');
        std::size_t close = line.rfind('"');
        if (open == std::string::npos || close <= open + 1) continue;
        std::printf("  %s\n", line.substr(open + 1, close - open - 1).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* schedule = nullptr;
    const char* base = "";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--base") == 0 && i + 1 < argc) base = argv[++i];
        else schedule = argv[i];
    }
    if (!schedule) {
        std::fprintf(stderr, "usage: schedule_print SCHEDULE [--base FOLDER]\n");
        return 2;
    }
    set_headless_default_printer(HeadlessPrinter{1, "Headless Printer", 300, 300, 2550, 3300, 0});
    Printer* printer = open_default_printer();
    std::string folder = base;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    int printed = print_schedule_file(printer, schedule, folder.c_str());
    close_printer(printer);
    close_schedule_log();
    if (!printed) {
        std::printf("nothing printed (see %sbmps\\plotter.log)\n", folder.c_str());
        return 1;
    }
    const PrintedDocument& doc = printed_documents().back();
    std::printf("document: %s\npages: %zu\n", doc.name.c_str(), doc.pages.size());
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        std::printf("page %zu:\n", p + 1);
        list_page_texts(doc.pages[p]);
    }
    return 0;
}
