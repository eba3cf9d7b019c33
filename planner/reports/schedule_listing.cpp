// Cutting the print file into listing pages. Each page-file line is the print file's line with ten blanks
// in front; "?" lines are written but not counted; the first rule ends page 1 and makes every later page
// start with the net worth heading block.
#include "planner/reports/schedule_listing.h"

#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/run_state.h"
#include "planner/model/shell_hooks.h"

#include <cstring>

namespace {

constexpr int LINE_SIZE = 264;  // a line is read up to 263 characters

const char* const RULE =
    "          ------------------------------------------------------------------------------------------------"
    "----------------------------------------------------------------------------------------\n";

void open_error(const char* text, const char* caption) {
    show_message_box(main_window_handle(), text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    g_print_busy = 0;
}

std::FILE* create_page(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "page%d", number);
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    std::FILE* page = std::fopen(path, "wt");
    if (!page) open_error(name, "FILE OPEN ERROR");
    return page;
}

struct Paginator {
    bool long_pages;
    std::FILE* source = nullptr;
    std::FILE* page = nullptr;
    int pages = 0;
    int a = 1;
    bool rule_seen = false;

    int capacity() const { return long_pages && pages > 1 ? 50 : 40; }

    bool next_page() {
        std::fputs("Dooooone", page);
        std::fclose(page);
        page = create_page(++pages);
        if (!page) return false;
        a = 2;
        if (rule_seen) a += write_networth_header(page, g_saving_results);
        return true;
    }

    void write_line(const char* line) {
        std::fputs("          ", page);
        std::fputs(line, page);
        if (line[0] != '?') ++a;
    }
};

int paginate(bool long_pages, const char* missing_caption) {
    Paginator p{long_pages};
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, LISTING_SOURCE);
    p.source = std::fopen(path, "rt");
    if (!p.source) {
        open_error(".\\ptmpsch.dat", missing_caption);
        return 0;
    }
    p.pages = 1;
    p.page = create_page(1);
    if (!p.page) {
        std::fclose(p.source);
        return 0;
    }
    char line[LINE_SIZE];
    for (;;) {
        if (p.a >= p.capacity() && !p.next_page()) {
            std::fclose(p.source);
            return 0;
        }
        if (!std::fgets(line, sizeof line, p.source)) {
            std::fputs("Dooooone", p.page);
            break;
        }
        if (std::strstr(line, "-----")) {
            if (!p.rule_seen) {
                p.rule_seen = true;
                p.a = p.capacity();
                continue;
            }
            if (long_pages) {
                if (p.a + 2 < p.capacity()) ++p.a;
                else p.a = p.capacity();
                continue;
            }
            if (p.a + 4 >= p.capacity()) {
                p.a = p.capacity();
                continue;
            }
        } else if (std::strncmp(line, "??", 2) == 0) {
            if (!long_pages) {
                std::fputs("Dooooone", p.page);
                break;
            }
            if (p.a + 4 < p.capacity() && p.rule_seen) p.a += write_networth_header(p.page, g_saving_results);
            continue;
        }
        p.write_line(line);
    }
    if (!long_pages) std::fputs("Doooooone\n", p.page);
    std::fclose(p.page);
    std::fclose(p.source);
    return p.pages;
}

}  // namespace

int write_networth_header(std::FILE* file, int saving) {
    if (!saving) {
        std::fputs("?BO\n", file);
        std::fputs(RULE, file);
    }
    std::fputs("          \t      Investment\t       Tax-Free\t      Retirement\t           Asset\t          Equity\n",
               file);
    std::fputs("          Age\t       Accounts\t       Accounts\t       Accounts\t       Accounts\t       Accounts\t    "
               "Liabilities\t       Net Worth\n",
               file);
    if (!saving) {
        std::fputs(RULE, file);
        std::fputs("?Bo\n", file);
    }
    return 4;
}

int paginate_schedule_file() { return paginate(false, "FILE OPEN ERROR"); }
int paginate_schedule_file_long() { return paginate(true, "FILE OPEN ERROR-1"); }
