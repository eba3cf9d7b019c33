// The quick scenario file "scenarios\temp<n>1.qar": blocks 1-3 only, read back like any short scenario file.
#include "planner/model/quick_scenario.h"

#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_file_blocks.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

#include <cstdio>

namespace {
// Settings, 150 events and the accounts block.
unsigned char g_quick_image[80 + 150 * 160 + 4124];
}  // namespace

int write_temp_scenario_file() {
    ++g_temp_scenario_counter;
    if (g_temp_scenario_counter > 9 || g_temp_scenario_counter < 1) g_temp_scenario_counter = 1;
    char relative[40];
    std::snprintf(relative, sizeof relative, "scenarios\\temp%d%d.qar", g_temp_scenario_counter, 1);
    char path[SCENARIO_PATH_SIZE];
    join_folder_path(path, g_base_folder, relative);

    char text[SCENARIO_PATH_SIZE + 32];
    if (file_exists_for_reading(path)) {
        if (!file_can_be_updated(path)) {
            std::snprintf(text, sizeof text, "Cannot open %s!", path);
            show_message_box(main_window_handle(), text, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
            return 0;
        }
    } else if (std::FILE* file = std::fopen(path, "wb")) {
        std::fclose(file);
    } else {
        show_message_box(main_window_handle(), "Cannot open temporary file!", "FILE ERROR", " ",
                         BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    copy_text(g_save_path, path);
    copy_text(g_scenario_path, path);
    int count = g_event_count < 0 ? 0 : (g_event_count > EVENT_COUNT_MAX ? EVENT_COUNT_MAX : g_event_count);
    g_scenario_settings.event_count = static_cast<int16_t>(count);
    std::size_t size = build_scenario_image(g_quick_image, sizeof g_quick_image, 1);
    if (size == 0 || !write_file_safely(path, g_quick_image, size, 0)) {
        std::snprintf(text, sizeof text, "Cannot open %s!", path);
        show_message_box(main_window_handle(), text, "FILE ERROR", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    return 1;
}
