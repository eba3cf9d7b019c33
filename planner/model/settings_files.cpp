// The settings files of the data folder: prefinf.dat, finance.dat, prodata.dat, colors.dat and pdata.dat.
#include "planner/model/settings_files.h"

#include "planner/model/report_ids.h"
#include "common/helpers/currency.h"
#include "common/helpers/debug_trace.h"
#include "planner/model/display_state.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_colours.h"
#include "common/helpers/message_box.h"
#include "planner/model/recent_files.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/windows_version.h"
#include "planner/model/working_options.h"
#include "platform/shell_folders.h"
#include "platform/window_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t g_temp_scenario_counter = 0;
int32_t g_agreement_state = 0;
float g_finance_reserved[FINANCE_RESERVED_COUNT];

namespace {

constexpr std::size_t LINE_SIZE = 264;
// finance.dat: eight lines of at most 263 characters and a line of numbers.
constexpr std::size_t FINANCE_TEXT_SIZE = 9 * (LINE_SIZE + 2) + 128;

void data_file_path(char (&path)[FOLDER_PATH_SIZE], const char* name) { join_path(path, g_data_folder, name); }

void change_to_startup_folder() {
    if (g_startup_folder[0]) platform_set_current_folder(g_startup_folder);
}

// One line into line (its end removed). 0 at the end of file. A line too long for the buffer is skipped to its
// end and read as an empty line: a path cut short would name another file.
int read_line(std::FILE* file, char (&line)[LINE_SIZE]) {
    if (!std::fgets(line, sizeof line, file)) return 0;
    std::size_t n = std::strlen(line);
    bool whole = (n > 0 && line[n - 1] == '\n') || std::feof(file);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
    if (!whole) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
        line[0] = '\0';
    }
    return 1;
}

// The reserved values are carried from one start to the next; one that is no plain number becomes 0, so that
// the line of values is always written back whole.
float carried_value(float value) { return std::isfinite(value) && std::fabs(value) < 1.0e6f ? value : 0.0f; }

void append_line(char* text, std::size_t size, const char* line) {
    append_text(text, size, line);
    append_text(text, size, "\n");
}

void append_numbers(char* text, std::size_t size, float counter) {
    char numbers[160];
    const float* r = g_finance_reserved;
    std::snprintf(numbers, sizeof numbers, "%6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %1d\n", counter, r[0],
                  r[1], r[2], r[3], r[4], r[5], r[6], g_agreement_state);
    append_text(text, size, numbers);
}

int write_finance_text(const char* text) {
    change_to_startup_folder();
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "finance.dat");
    debug_trace("write finance.dat=%s\n", path);
    return write_file_safely(path, text, std::strlen(text), 1);
}

void example_path(char (&path)[FOLDER_PATH_SIZE], int number) {
    char relative[40];
    std::snprintf(relative, sizeof relative, "Scenarios\\Example%d.qar", number);
    join_folder_path(path, g_base_folder, relative);
}

}  // namespace

void save_preferences() {
    if (main_window_is_minimised()) return;
    Preferences& p = g_preferences;
    ScreenRect rect;
    if (platform_get_window_rect(main_window_handle(), &rect)) {
        p.window_left = rect.left;
        p.window_top = rect.top;
        p.window_width = std::abs(rect.right - rect.left);
        p.window_height = std::abs(rect.bottom - rect.top);
    }
    p.report_columns = g_report_columns;
    p.list_banding = g_list_banding;
    p.report_banding = g_report_banding;
    p.skip_start_pane = g_skip_start_pane;
    p.report_boxing = g_report_boxing;
    int font_height = graph_pane_font_height();
    if (font_height > 0) p.display_font_height = static_cast<int16_t>(font_height);
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "prefinf.dat");
    debug_trace("save prefinf=%s\n", path);
    if (!write_file_safely(path, &p, sizeof p, 0)) g_scenario_changed = 1;
}

void load_preferences() {
    g_toolbar_height = 29;
    g_report_banding = 0;
    g_report_boxing = 0;
    g_skip_start_pane = 0;
    g_list_banding = 0;
    g_preferences.display_font_height = 0;
    set_graph_label_font_face(g_task_dialog_ok ? "Segoe UI" : "Lucida");

    g_window_left = 10;
    g_window_top = 10;
    g_window_width = 680;
    g_window_height = 600;
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "prefinf.dat");
    debug_trace("read prefinf=%s\n", path);
    if (std::FILE* file = std::fopen(path, "rb")) {
        Preferences read = g_preferences;
        std::size_t got = std::fread(&read, 1, sizeof read, file);
        std::fclose(file);
        if (got > 0) {
            g_preferences = read;
            const Preferences& p = g_preferences;
            g_window_left = (p.window_left < 0 || p.window_left > 400) ? 0 : p.window_left;
            g_window_top = (p.window_top < 0 || p.window_top > 400) ? 0 : p.window_top;
            g_window_width = p.window_width;
            g_window_height = p.window_height;
            g_report_columns = p.report_columns;
            g_list_banding = p.list_banding;
            g_report_banding = p.report_banding;
            g_skip_start_pane = p.skip_start_pane;
            g_report_boxing = p.report_boxing;
        }
    }
    show_toolbar();
    g_list_banding = 1;
}

int write_finance_dat(int mode) {
    char text[FINANCE_TEXT_SIZE] = "";
    if (mode == 1) {
        char path[FOLDER_PATH_SIZE];
        example_path(path, 6);
        append_line(text, sizeof text, path);
        append_numbers(text, sizeof text, static_cast<float>(g_temp_scenario_counter));
        for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
            char recent[FOLDER_PATH_SIZE];
            example_path(recent, i + 1);
            copy_text(g_recent_paths[i], recent);
            append_line(text, sizeof text, recent);
        }
        copy_text(g_scenario_path, path);
        update_recent_files_menu(main_menu(), nullptr);
    } else {
        append_line(text, sizeof text, g_scenario_path);
        append_numbers(text, sizeof text, static_cast<float>(g_temp_scenario_counter));
        for (const auto& recent : g_recent_paths)
            if (std::strlen(recent) > 1) append_line(text, sizeof text, recent);
    }
    return write_finance_text(text);
}

int read_finance_dat() {
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "finance.dat");
    debug_trace("read finance.dat=%s\n", path);
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        g_temp_scenario_counter = 0;
        debug_trace("finance.dat not found creating %s\n", path);
        write_finance_dat(1);
        return 0;
    }
    char line[LINE_SIZE];
    if (read_line(file, line)) copy_text(g_scenario_path, line);
    if (read_line(file, line)) {
        float values[1 + FINANCE_RESERVED_COUNT];
        int agreement = 0;
        int n = std::sscanf(line, "%f %f %f %f %f %f %f %f %d", &values[0], &values[1], &values[2], &values[3],
                            &values[4], &values[5], &values[6], &values[7], &agreement);
        if (n >= 1) g_temp_scenario_counter = whole_number(values[0]);
        for (int i = 1; i < n && i <= FINANCE_RESERVED_COUNT; ++i) g_finance_reserved[i - 1] = carried_value(values[i]);
        if (n >= 9) g_agreement_state = agreement;
    }
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        if (read_line(file, line)) {
            copy_text(g_recent_paths[i], line);
            continue;
        }
        for (int j = i; j < RECENT_FILE_COUNT; ++j) g_recent_paths[j][0] = '\0';
        break;
    }
    std::fclose(file);

    if (g_temp_scenario_counter >= 9 || g_temp_scenario_counter < 0) g_temp_scenario_counter = 0;
    char text[FINANCE_TEXT_SIZE] = "";
    append_line(text, sizeof text, g_scenario_path);
    append_numbers(text, sizeof text, static_cast<float>(g_temp_scenario_counter + 1));
    for (const auto& recent : g_recent_paths) append_line(text, sizeof text, recent);
    write_finance_text(text);
    return 1;
}

int forget_rejected_scenario(const char* path) {
    remove_recent_path(path);
    char finance[FOLDER_PATH_SIZE];
    data_file_path(finance, "finance.dat");
    std::FILE* file = std::fopen(finance, "r");
    if (!file) return 0;
    char text[FINANCE_TEXT_SIZE] = "";
    char line[LINE_SIZE];
    for (int n = 0; read_line(file, line) && n < 2 + RECENT_FILE_COUNT; ++n) {
        bool forgotten = same_path(line, path);
        if (n == 0) append_line(text, sizeof text, forgotten ? "" : line);   // the current scenario
        if (n == 1) append_line(text, sizeof text, line);                    // the values, as they were
        if (n >= 2 && !forgotten) append_line(text, sizeof text, line);
    }
    std::fclose(file);
    return write_finance_text(text);
}

int write_prodata_dat() {
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "prodata.dat");
    if (write_file_safely(path, &g_prodata, sizeof g_prodata, 0)) return 1;
    show_message_box(main_window_handle(), "Could not open prodata.dat file.", "File Error", " ",
                     BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}

int read_prodata_dat() {
    std::memset(&g_prodata, 0, sizeof g_prodata);
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "prodata.dat");
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        reset_prodata_defaults();
        return 0;
    }
    ProdataRecord read;
    std::size_t got = std::fread(&read, 1, sizeof read, file);
    std::fclose(file);
    if (got < sizeof read) {
        show_message_box(main_window_handle(), " prodata.dat doesn't seem to be a valid Tolvern Nestward file.",
                         "FILE WARNING", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        reset_prodata_defaults();
        return 0;
    }
    g_prodata = read;
    return 1;
}

void write_colors_dat() {
    change_to_startup_folder();
    char text[16 * 12 + 8] = "16\n";
    for (uint32_t colour : g_graph_colours) {
        char line[16];
        std::snprintf(line, sizeof line, "%lx\n", static_cast<unsigned long>(colour));
        append_text(text, sizeof text, line);
    }
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "colors.dat");
    debug_trace("colors.dat=%s\n", path);
    write_file_safely(path, text, std::strlen(text), 1);
}

int write_pdata_dat() {
    Preferences copy = g_preferences;
    ScreenRect rect;
    if (platform_get_window_rect(main_window_handle(), &rect)) {
        copy.window_width = std::abs(rect.right - rect.left);
        copy.window_height = std::abs(rect.bottom - rect.top);
    }
    std::memcpy(copy.page_margins, g_page_margins, sizeof copy.page_margins);
    copy.page_orientation = g_page_orientation;
    copy.report_boxing = g_report_boxing;
    copy.report_banding = g_report_banding;
    copy.report_columns = g_report_columns;
    int32_t value_88 = 0;
    int32_t value_92 = 0;
    int32_t graph_option = 0;
    print_module_viewer_values(&value_88, &value_92, &graph_option);
    int32_t todays_net_worth =
        (g_current_report_id == REPORT_NET_WORTH && g_scenario_settings.todays_dollars == 1) ? 6 : 0;
    const int32_t viewer_values[6] = {g_percent_mode, g_scenario_options.viewer_option, todays_net_worth,
                                      g_currency_code, value_88, value_92};
    std::memcpy(copy.reserved_72, viewer_values, sizeof viewer_values);
    if (g_scenario_options.external_report_viewer == 1) copy.print_graphs = graph_option;
    copy_graph_colours_to_block();

    static unsigned char image[PDATA_FILE_SIZE];
    BlockSink sink{image, sizeof image, 0};
    put_bytes(sink, &g_report_font, sizeof g_report_font);
    put_bytes(sink, &copy, sizeof copy);
    put_bytes(sink, &g_colour_block, sizeof g_colour_block);
    put_bytes(sink, &g_report_header, sizeof g_report_header);
    put_bytes(sink, &g_scenario_options, sizeof g_scenario_options);
    char path[FOLDER_PATH_SIZE];
    data_file_path(path, "pdata.dat");
    if (sink.size == sizeof image && write_file_safely(path, image, sink.size, 0)) return 1;
    show_message_box(main_window_handle(), "Could not open pdata.dat file.", "File Error", " ",
                     BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}
