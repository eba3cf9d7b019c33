// Opening, heading and finishing the results export.
#include "planner/editors/results_export.h"

#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/message_box.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* EXPORT_SCRATCH = "export.tmp";

void scratch_path(char (&path)[FOLDER_PATH_SIZE]) { join_path(path, g_data_folder, EXPORT_SCRATCH); }

int file_error() {
    show_message_box(main_window_handle(), "Cannot open export file", "FILE ERROR", " ",
                     BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}

std::string csv_cell(const char* name) {
    if (!std::strpbrk(name, ",\"")) return name;
    std::string out = "\"";
    for (const char* c = name; *c; ++c) {
        if (*c == '"') out += '"';
        out += *c;
    }
    return out + "\"";
}

}  // namespace

std::string export_header_text(int comma_delimited) {
    const char separator = comma_delimited ? ',' : '\t';
    sort_accounts_for_run();   // the run writes the balances in this order
    std::string out = "Age";
    out += separator;
    for (int row = 0; row < run_account_count(); ++row) {
        char name[sizeof g_accounts[row].name + 1];
        std::memcpy(name, g_accounts[row].name, sizeof g_accounts[row].name);
        name[sizeof g_accounts[row].name] = '\0';
        for (char& c : name)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        out += comma_delimited ? csv_cell(name) : std::string(name);
        out += separator;
    }
    out += "Equity";
    out += separator;
    out += "Total\n";
    return out;
}

int open_export_file(const char* path) {
    if (file_exists_for_reading(path)) {
        char question[400];
        std::snprintf(question, sizeof question, "%s exists - Overwrite anyway?", path);
        int answer = show_message_box(main_window_handle(), question, "FILE WARNING", " ",
                                      BOX_YESNO | BOX_ICONERROR | BOX_SYSTEMMODAL);
        if (answer != BOX_ANSWER_YES) return 0;
        if (!file_can_be_updated(path)) return file_error();
    } else {
        std::FILE* created = std::fopen(path, "w");
        if (!created) return file_error();
        std::fclose(created);
        std::remove(path);
    }
    char scratch[FOLDER_PATH_SIZE];
    scratch_path(scratch);
    if (g_export_file) std::fclose(g_export_file);
    g_export_file = std::fopen(scratch, "w");
    if (!g_export_file) return file_error();
    return 1;
}

int finish_export_file(const char* path) {
    if (g_export_file) {
        std::fclose(g_export_file);
        g_export_file = nullptr;
    }
    char scratch[FOLDER_PATH_SIZE];
    scratch_path(scratch);
    std::FILE* file = std::fopen(scratch, "rb");
    if (!file) return file_error();
    std::string text;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
    std::remove(scratch);
    if (!write_file_safely(path, text.data(), text.size(), 0)) return file_error();
    return 1;
}
