// Graph files (*.KQP): copies of the plot file that the user saves and that scenario-group runs leave behind.
#include "planner/engine/graph_files.h"

#include "planner/engine/plot_file.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/data_files.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

char g_graph_file_path[GRAPH_FILE_PATH_SIZE] = "";

namespace {

constexpr unsigned ERROR_BOX = BOX_ICONERROR | BOX_SYSTEMMODAL;
constexpr int GROUP_NAME_LINES = 10;
constexpr int COLOUR_LINES = 16;
constexpr int PLOT_FILE_STEM_LENGTH = 7;   // "plotinf"

void file_error(const char* text) { show_message_box(main_window_handle(), text, "FILE ERROR", " ", ERROR_BOX); }

// One line of any length, its newline included when it has one; false at the end of the file.
bool read_line(std::FILE* in, std::string& line) {
    line.clear();
    char chunk[GRAPH_FILE_PATH_SIZE];
    while (std::fgets(chunk, sizeof chunk, in)) {
        line += chunk;
        if (line.back() == '\n') return true;
    }
    return !line.empty();
}

struct Copy {
    std::FILE* in;
    std::FILE* out;
    std::string line;
};

// Copies the next line; false at the end of the plot file or, with stop_at_done, at a line beginning "Done"
// (which is not copied).
bool copy_line(Copy& c, bool stop_at_done = false) {
    if (!read_line(c.in, c.line)) return false;
    if (stop_at_done && c.line.compare(0, 4, "Done") == 0) return false;
    std::fputs(c.line.c_str(), c.out);
    return true;
}

bool copy_lines(Copy& c, int count, bool stop_at_done = false) {
    for (int i = 0; i < count; ++i) {
        if (!copy_line(c, stop_at_done)) return false;
    }
    return true;
}

int32_t finish(Copy& c, bool with_done) {
    if (with_done) std::fputs("Done", c.out);
    std::fclose(c.out);
    std::fclose(c.in);
    g_file_dialog_open = 0;
    return 1;
}

bool file_exists(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The file name part of a path: what follows its last '\' or '/'.
const char* file_name_of(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/') name = p + 1;
    }
    return name;
}

bool names_the_plot_file(const char* path) {
    const char* name = file_name_of(path);
    if (std::strlen(name) < PLOT_FILE_STEM_LENGTH || std::strlen(g_plot_file_name) < PLOT_FILE_STEM_LENGTH)
        return false;
    for (int i = 0; i < PLOT_FILE_STEM_LENGTH; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(g_plot_file_name[i])))
            return false;
    }
    return true;
}

// Opens path for writing to see that it can be written, and closes it again.
bool can_write(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

int32_t copy_plot_to_graph_file(const char* path) {
    if (!path || std::strlen(path) < 2) return 0;
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        char text[GRAPH_FILE_PATH_SIZE + 64];
        std::snprintf(text, sizeof text, "Cannot open %s for writing!", path);
        file_error(text);
        g_file_dialog_open = 0;
        return 0;
    }
    char plot_path[FOLDER_PATH_SIZE];
    join_path(plot_path, g_data_folder, g_plot_file_name);
    std::FILE* in = std::fopen(plot_path, "r");
    if (!in) {
        file_error("Cannot open plotinf for reading!");
        std::fclose(out);
        g_file_dialog_open = 0;
        return 0;
    }
    Copy c{in, out, {}};

    // A plot file that ends early still gives a graph file that ends with "Done".
    if (!copy_lines(c, 6)) return finish(c, true);
    float years = 0.0f;
    bool counted = std::sscanf(c.line.c_str(), "%f", &years) == 1;
    if (!counted || !(years > -1.0f && years < 100.0f)) {   // no number, or its whole part below 0 or 100 or more
        file_error("Problem saving graphs.\nPlease try again.");
        return finish(c, false);
    }
    int year_count = static_cast<int>(years);
    if (!copy_line(c)) return finish(c, true);
    int accounts = 0;
    if (std::sscanf(c.line.c_str(), "%d", &accounts) != 1 || accounts < 0) accounts = 0;
    if (!copy_lines(c, accounts)) return finish(c, true);
    for (int year = 0; year < year_count; ++year) {
        if (!copy_lines(c, accounts + 1, true)) return finish(c, true);
    }
    copy_lines(c, GROUP_NAME_LINES) && copy_lines(c, accounts) && copy_lines(c, year_count) &&
        copy_lines(c, COLOUR_LINES);
    return finish(c, true);
}

bool save_graph_file() {
    g_quiet = 0;
    run_scenario(main_window_handle(), RUN_MODE_LIST);
    const char* path = g_graph_file_path;
    if (file_exists(path)) {
        if (names_the_plot_file(path)) {
            show_message_box(main_window_handle(), "Cannot overwrite the system file plotinf. \nChoose another file name.",
                             "FILE WARNING", " ", ERROR_BOX);
            return false;
        }
        std::string question = std::string(path) + " exists - Overwrite anyway?";
        if (show_message_box(main_window_handle(), question.c_str(), "FILE WARNING", " ", ERROR_BOX | BOX_YESNO) !=
            BOX_ANSWER_YES) {
            g_file_dialog_open = 0;
            return false;
        }
        if (!can_write(path)) {
            file_error(("Cannot open " + std::string(path) + "!").c_str());
            g_file_dialog_open = 0;
            return false;
        }
    } else if (!can_write(path)) {
        file_error("Cannot open file!");
        g_file_dialog_open = 0;
        return false;
    }
    int32_t copied = copy_plot_to_graph_file(path);
    if (copied == 0) {
        file_error("Cannot create Graph Files!");
        g_file_dialog_open = 0;
    }
    return copied != 0;
}
