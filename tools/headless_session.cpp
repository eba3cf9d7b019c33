// What the headless drivers share: folders, the scenario, answers, menu commands and saving.
#include "tools/headless_session.h"

#include "planner/model/child_programs.h"
#include "planner/host/command_dispatcher.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/settings_files.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/program_launch_log.h"
#include "platform/message_box.h"
#include "platform/program_launch.h"
#include "platform/shell_folders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
// Stands for the main window: the headless back ends only compare and record handles.
char g_tool_window_tag;
char g_tool_menu_tag;
}  // namespace

int tool_failure(const char* tool, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
    return 2;
}

bool parse_tool_number(const char* text, long low, long high, long* out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!text[0] || *end || value < low || value > high) return false;
    *out = value;
    return true;
}

bool set_tool_date(const char* text) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) return false;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    set_local_time({year, month, day, 12, 0, 0});
    return true;
}

bool queue_tool_answers(const char* list) {
    struct Word {
        const char* word;
        int answer;
    };
    const Word words[] = {{"yes", BOX_ANSWER_YES}, {"no", BOX_ANSWER_NO}, {"ok", BOX_ANSWER_OK},
                          {"cancel", BOX_ANSWER_CANCEL}, {"retry", BOX_ANSWER_RETRY}};
    std::string rest = list;
    while (true) {
        std::size_t comma = rest.find(',');
        std::string word = rest.substr(0, comma);
        bool known = false;
        for (const Word& w : words) {
            if (word == w.word) {
                queue_box_answer(w.answer);
                known = true;
            }
        }
        if (!known) return false;
        if (comma == std::string::npos) return true;
        rest = rest.substr(comma + 1);
    }
}

std::string folder_with_separator(std::string folder) {
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    if (folder.empty() || folder.back() != separator) folder += separator;
    return folder;
}

std::string open_tool_session(const char* scenario_path, const char* data_folder) {
    std::error_code error;
    std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "the tool's own folder cannot be found";
    std::string program = folder_with_separator(tool.parent_path().string());
    std::string data = folder_with_separator(data_folder);
    if (!std::filesystem::is_directory(data, error)) return "DATA_FOLDER is not a folder";
    if (program.size() >= FOLDER_PATH_SIZE || data.size() >= FOLDER_PATH_SIZE) return "a folder's path is too long";
    std::string scenario = scenario_path ? std::filesystem::absolute(scenario_path, error).string() : "";
    if (scenario.size() >= SCENARIO_PATH_SIZE) return "the scenario's path is too long";

    copy_text(g_program_folder, program.c_str());
    copy_text(g_data_folder, data.c_str());
    copy_text(g_base_folder, data.c_str());
    platform_current_folder(g_startup_folder, sizeof g_startup_folder);
    g_main_window = &g_tool_window_tag;
    g_main_menu = &g_tool_menu_tag;
    g_agreement_state = 1;
    check_started_programs();
    copy_text(g_scenario_path, scenario.c_str());
    copy_text(g_save_path, scenario.c_str());
    if (!scenario_path) {
        reset_scenario();
        return "";
    }
    if (!read_scenario_file()) return "the scenario file could not be read";
    return "";
}

void check_started_programs() {
    set_launch_check([](const char* command_line) {
        char program[FOLDER_PATH_SIZE];
        if (!program_of_command_line(command_line, program, sizeof program)) return START_FILE_NOT_FOUND;
        if (!std::strchr(program, '/') && !std::strchr(program, '\\')) return 33;
        std::error_code error;
        return std::filesystem::is_regular_file(program, error) ? 33 : START_FILE_NOT_FOUND;
    });
}

int error_box_shown_since(std::size_t boxes_before) {
    const std::vector<RecordedBox>& boxes = recorded_boxes();
    for (std::size_t i = boxes_before; i < boxes.size(); ++i) {
        if ((boxes[i].flags & 0xF0u) == BOX_ICONERROR) return 1;
    }
    return 0;
}

int run_tool_command(int id) {
    std::size_t before = recorded_boxes().size();
    dispatch_main_command(static_cast<std::uintptr_t>(id));
    return error_box_shown_since(before) ? 0 : 1;
}

int save_tool_scenario(const char* path) {
    if (std::strlen(path) >= SCENARIO_PATH_SIZE) return 0;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::ofstream made(path, std::ios::binary);
        if (!made) return 0;
    }
    copy_text(g_save_path, path);
    g_silent_save = 1;
    return write_scenario_file();
}
