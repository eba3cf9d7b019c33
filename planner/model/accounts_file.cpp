// The accounts file (*.ACC: blocks 3, 6, 12, 13, 14 and 19 of a scenario) and the shipped cashacc.dat.
#include "planner/model/accounts_file.h"

#include "planner/model/account_slots.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "common/helpers/text_copy.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_records.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/stored_figure_repairs.h"

#include <cstdio>

char g_accounts_file_path[264];

namespace {

constexpr std::size_t MESSAGE_SIZE = sizeof g_accounts_file_path + 96;

// A file read whole; anything beyond the accounts blocks is ignored.
unsigned char g_accounts_image[ACCOUNTS_FILE_SIZE];

void warn_invalid(const char* path) {
    char text[MESSAGE_SIZE];
    std::snprintf(text, sizeof text, "%s doesn't seem to be a valid Tolvern Nestward file.", path);
    show_message_box(main_window_handle(), text, "FILE WARNING", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
}

// The bytes of the file, at most `limit`; -1 when it cannot be opened.
long read_whole_file(const char* path, std::size_t limit) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return -1;
    std::size_t got = std::fread(g_accounts_image, 1, limit, file);
    std::fclose(file);
    return static_cast<long>(got);
}

}  // namespace

int write_accounts_file(int no_prompt) {
    const char* path = g_accounts_file_path;
    if (!no_prompt && file_exists_for_reading(path)) {
        char text[MESSAGE_SIZE];
        std::snprintf(text, sizeof text, "%s exists - Overwrite anyway?", path);
        int answer = show_message_box(main_window_handle(), text, "FILE WARNING", " ",
                                      BOX_ICONQUESTION | BOX_YESNO | BOX_SYSTEMMODAL);
        if (answer != BOX_ANSWER_YES) return 1;
    }
    BlockSink sink{g_accounts_image, sizeof g_accounts_image, 0};
    bool ok = put_accounts_block(sink) && put_account_rules_block(sink) && put_account_dividends_block(sink) &&
              put_asset_classes_block(sink) && put_account_allocations_block(sink) &&
              put_account_alerts_block(sink);
    return ok && write_file_safely(path, g_accounts_image, sink.size, 0) ? 1 : 0;
}

int read_accounts_file() {
    long size = read_whole_file(g_accounts_file_path, sizeof g_accounts_image);
    if (size < 0) return 0;
    return read_accounts_bytes(g_accounts_image, static_cast<std::size_t>(size), g_accounts_file_path);
}

int read_accounts_bytes(const unsigned char* data, std::size_t size, const char* name) {
    BlockSource source{data, data ? size : 0, 0};
    if (read_accounts_block(source) < 0) {
        warn_invalid(name ? name : "");
        return 0;
    }
    read_account_rules_block(source);
    read_account_dividends_block(source);
    read_asset_classes_block(source);
    read_account_allocations_block(source);
    read_account_alerts_block(source, 1);
    terminate_account_texts();
    repair_account_slots();
    repair_account_figures();
    return 1;
}

void cashacc_dat_path(char* path, std::size_t size) {
    char joined[FOLDER_PATH_SIZE];
    join_path(joined, g_program_folder, "cashacc.dat");
    copy_text(path, size, joined);
}

int read_cashacc_dat() {
    char path[FOLDER_PATH_SIZE];
    cashacc_dat_path(path, sizeof path);
    long size = read_whole_file(path, sizeof(AccountsBlock));
    if (size < 0) return 0;
    BlockSource source{g_accounts_image, static_cast<std::size_t>(size), 0};
    if (read_accounts_block(source) < 0) {
        warn_invalid(path);
        return 0;
    }
    terminate_account_texts();
    repair_account_slots();
    repair_account_figures();
    return 1;
}
